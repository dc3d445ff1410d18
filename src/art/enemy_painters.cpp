// The nine enemy painters. Each draws front to back in painting order; the
// legs of the walking models move up by the pose's lifts.
#include "art/enemies.hpp"

namespace art {
namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t WOOD = 0x6B4A2E;

} // namespace

void goblin(Canvas& c, const Palette& p, const Anim& pose) {
    constexpr uint32_t SKIN = 0x9BC47A;
    c.rect(3, 2, 7, 6, SKIN);                   // head
    c.rect(2, 4, 1, 2, 0x7FA05E);               // ears
    c.rect(10, 4, 1, 2, 0x7FA05E);
    c.rect(3, 2, 7, 1, 0xB6D896);               // top of the head
    c.rect(4, 5, 2, 1, p[19]);                  // eyes: the left one wider
    c.rect(8, 5, 1, 1, p[19]);
    c.rect(6, 7, 2, 1, p[19]);                  // mouth
    c.rect(5, 7, 1, 1, 0xF6F1DC);               // tooth
    c.rect(3, 8, 7, 5, p[3]);                   // tunic
    c.rect(3, 9, 7, 3, p[15]);                  // tunic front
    c.rect(3, 12, 7, 1, WOOD);                  // belt
    c.rect(1, 8, 2, 3, SKIN);                   // arms
    c.rect(10, 8, 2, 3, SKIN);
    c.rect(3, 13 + pose.leg_a, 2, 3, SKIN);     // legs
    c.rect(8, 13 + pose.leg_b, 2, 3, SKIN);
    c.rect(2, 16 + pose.leg_a, 3, 1, p[16]);    // shoes
    c.rect(8, 16 + pose.leg_b, 3, 1, p[16]);
    c.rect(11, 7, 2, 6, WOOD);                  // club handle
    c.rect(10, 4, 3, 3, 0x8B7250);              // club head
}

void skeleton(Canvas& c, const Palette& p, const Anim& pose) {
    const uint32_t bone = p[17], shade = p[18];
    c.rect(4, 14 + pose.leg_a, 2, 3, shade);    // legs, lit on the outer side
    c.rect(4, 14 + pose.leg_a, 1, 3, bone);
    c.rect(7, 14 + pose.leg_b, 2, 3, shade);
    c.rect(8, 14 + pose.leg_b, 1, 3, bone);
    c.rect(3, 17 + pose.leg_a, 3, 1, bone);     // feet
    c.rect(7, 17 + pose.leg_b, 3, 1, bone);
    c.rect(3, 8, 7, 1, bone);                   // collar bones
    c.rect(4, 10, 5, 1, bone);                  // ribs, a gap between each pair
    c.rect(4, 12, 5, 1, bone);
    c.rect(6, 8, 1, 6, shade);                  // spine
    c.rect(4, 13, 5, 1, shade);                 // pelvis
    c.rect(2, 9, 1, 4, bone);                   // left arm hanging
    c.rect(2, 13, 1, 1, shade);
    c.rect(9, 9, 1, 3, bone);                   // right arm up to the bow
    c.rect(10, 9, 1, 1, bone);
    c.rect(3, 2, 7, 5, bone);                   // skull
    c.rect(4, 4, 2, 2, p[19]);                  // eye sockets
    c.rect(7, 4, 2, 2, p[19]);
    c.rect(6, 6, 1, 1, shade);                  // nose
    c.rect(4, 7, 5, 1, shade);                  // jaw with two teeth
    c.rect(5, 7, 1, 1, bone);
    c.rect(7, 7, 1, 1, bone);
    c.rect(11, 5, 1, 8, 0x8A6038);              // bow, bellied out at the grip
    c.rect(12, 7, 1, 4, 0x8A6038);
    c.rect(10, 6, 1, 6, 0xE8E8E8, 0.65f);       // string
}

void golem(Canvas& c, const Palette& p, const Anim&) {
    c.rect(5, 15, 4, 5, p[3]);                  // stumpy legs
    c.rect(11, 15, 4, 5, p[3]);
    c.rect(3, 7, 14, 9, p[0]);                  // block body
    c.rect(3, 7, 14, 1, p[1]);
    c.rect(4, 8, 3, 1, p[1]);
    c.rect(6, 10, 1, 3, p[3]);                  // cracks
    c.rect(7, 12, 2, 1, p[3]);
    c.rect(13, 9, 1, 2, p[3]);
    c.rect(12, 11, 1, 2, p[3]);
    c.rect(8, 15, 4, 1, p[3]);                  // the body's underside between the legs
    c.rect(9, 9, 2, 2, 0xFFC46B, 0.7f);         // glowing core
    c.rect(0, 8, 3, 7, p[0]);                   // long arms
    c.rect(17, 8, 3, 7, p[0]);
    c.rect(0, 8, 3, 1, p[1]);
    c.rect(17, 8, 3, 1, p[1]);
    c.rect(0, 13, 3, 2, p[3]);                  // fists
    c.rect(17, 13, 3, 2, p[3]);
    c.rect(6, 1, 8, 6, p[0]);                   // head
    c.rect(6, 1, 8, 1, tint(p[1], 0.25f));      // head top, lighter still
    c.rect(7, 3, 6, 1, p[3]);                   // brow
    c.rect(7, 4, 2, 1, 0xFFE9A8);               // eyes
    c.rect(11, 4, 2, 1, 0xFFE9A8);
    c.rect(8, 6, 4, 1, p[3]);                   // mouth
}

void beast(Canvas& c, const Palette& p, const Anim& pose) {
    constexpr uint32_t HORN = 0xE8D49B;
    c.rect(2, 6, 2, 2, p[3]);                   // tail to the left
    c.rect(0, 5, 2, 2, p[3]);
    // Diagonal gait: the outer legs step with leg A, the inner ones with leg B.
    c.rect(4, 12 + pose.leg_a, 3, 4, p[3]);
    c.rect(17, 12 + pose.leg_a, 3, 4, p[3]);
    c.rect(8, 12 + pose.leg_b, 3, 4, p[3]);
    c.rect(13, 12 + pose.leg_b, 3, 4, p[3]);
    c.rect(4, 6, 12, 6, p[0]);                  // body
    c.rect(15, 8, 5, 4, p[0]);                  // chest over the front legs
    c.rect(4, 6, 12, 2, p[1]);                  // back
    c.rect(6, 5, 1, 1, HORN);                   // spine spikes
    c.rect(9, 5, 1, 1, HORN);
    c.rect(12, 5, 1, 1, HORN);
    c.rect(15, 4, 6, 6, p[0]);                  // head
    c.rect(15, 4, 6, 1, p[1]);
    c.rect(16, 3, 1, 1, p[3]);                  // ear
    c.rect(18, 8, 3, 2, p[1]);                  // snout
    c.rect(20, 8, 1, 1, p[3]);                  // nostril
    c.rect(17, 9, 1, 1, p[3]);                  // jaw line
    c.rect(19, 1, 2, 4, HORN);                  // horn
    c.rect(18, 6, 2, 1, 0xFF6B7A);              // eye
}

void bug(Canvas& c, const Palette& p, const Anim&) {
    c.rect(0, 4, 2, 1, p[3]);                   // four leg stubs
    c.rect(11, 4, 2, 1, p[3]);
    c.rect(0, 7, 2, 1, p[3]);
    c.rect(11, 7, 2, 1, p[3]);
    c.rect(3, 2, 7, 6, p[0]);                   // shell, corners rounded off
    c.rect(2, 3, 9, 4, p[0]);
    c.rect(3, 3, 3, 1, p[1]);                   // highlight
    c.rect(3, 4, 1, 1, p[1]);
    c.rect(6, 3, 1, 5, p[3]);                   // split between the wing cases
    c.rect(2, 5, 9, 1, p[3], 0.45f);            // band
    c.rect(5, 0, 4, 3, p[0]);                   // head
    c.rect(4, 0, 1, 1, p[3]);                   // feelers
    c.rect(9, 0, 1, 1, p[3]);
    c.rect(5, 1, 1, 1, p[19]);                  // eyes
    c.rect(8, 1, 1, 1, p[19]);
    c.rect(6, 8, 2, 2, 0xFFE9A8);               // sting
}

void shaman(Canvas& c, const Palette& p, const Anim& pose) {
    c.rect(1, 11, 2, 5, p[5]);                  // left sleeve
    c.rect(2, 10, 11, 9, p[5]);                 // outer robe
    c.rect(5, 10, 5, 9, p[3]);                  // inner robe
    c.rect(2, 14, 11, 1, p[9]);                 // sash
    c.rect(1, 19, 13, 2, p[10]);                // wide hem
    c.rect(5, 20 + pose.leg_a, 2, 1, p[4]);     // feet under the hem
    c.rect(9, 20 + pose.leg_b, 2, 1, p[4]);
    c.rect(12, 2, 1, 17, 0x4A3A5A);             // staff
    c.rect(11, 12, 2, 2, p[0]);                 // hand on the staff
    c.rect(12, 0, 1, 4, 0xD8C6FF);              // crystal
    c.rect(11, 1, 3, 2, 0xD8C6FF);
    c.rect(7, 0, 1, 1, p[3]);                   // pointed hood
    c.rect(6, 1, 3, 1, p[3]);
    c.rect(5, 2, 5, 1, p[3]);
    c.rect(4, 3, 7, 7, p[3]);
    c.rect(4, 5, 7, 1, p[4]);                   // hood band
    c.rect(5, 6, 5, 4, p[0]);                   // face
    c.rect(5, 6, 5, 1, p[1]);
    c.rect(6, 7, 1, 1, p[19]);                  // eyes
    c.rect(8, 7, 1, 1, p[19]);
    c.rect(6, 9, 3, 1, 0x20182A, 0.5f);         // mouth
}

void warden(Canvas& c, const Palette& p, const Anim& pose) {
    c.rect(5, 17 + pose.leg_a, 4, 3, p[3]);     // legs
    c.rect(9, 17 + pose.leg_b, 4, 3, p[3]);
    c.rect(4, 20 + pose.leg_a, 5, 1, p[12]);    // feet
    c.rect(9, 20 + pose.leg_b, 5, 1, p[12]);
    c.rect(4, 9, 10, 8, p[0]);                  // body
    c.rect(4, 9, 10, 1, p[1]);
    c.rect(6, 10, 6, 5, p[11]);                 // inner plate
    c.rect(4, 16, 10, 1, p[9]);                 // belt
    c.rect(1, 12, 2, 4, p[0]);                  // arm below the left pauldron
    c.rect(0, 8, 4, 4, p[12]);                  // pauldrons
    c.rect(14, 8, 4, 4, p[12]);
    c.rect(0, 8, 4, 1, p[11]);
    c.rect(14, 8, 4, 1, p[11]);
    c.rect(6, 8, 6, 1, p[3]);                   // gorget
    c.rect(4, 2, 10, 6, p[11]);                 // helmet
    c.rect(4, 2, 10, 1, p[12]);
    c.rect(5, 5, 8, 2, p[3]);                   // visor
    c.rect(6, 5, 2, 1, 0xFFE9A8);               // eyes
    c.rect(10, 5, 2, 1, 0xFFE9A8);
    c.rect(8, 0, 2, 2, p[9]);                   // crest
    c.rect(10, 10, 6, 7, 0x8FA8C8);             // shield
    c.rect(10, 10, 6, 1, 0xC8D4E0);
    c.rect(12, 12, 2, 3, p[9]);                 // emblem
}

void wisp(Canvas& c, const Palette& p, const Anim&) {
    c.rect(1, 4, 3, 1, WHITE, 0.32f);           // glow puffs, rounded to a cross
    c.rect(2, 3, 1, 3, WHITE, 0.32f);
    c.rect(10, 4, 3, 1, WHITE, 0.32f);
    c.rect(11, 3, 1, 3, WHITE, 0.32f);
    c.rect(4, 4, 6, 6, p[0]);                   // the orb, rounded by a row and a column a side
    c.rect(5, 3, 4, 1, p[0]);
    c.rect(5, 10, 4, 1, p[0]);
    c.rect(3, 5, 1, 4, p[0]);
    c.rect(10, 5, 1, 4, p[0]);
    c.rect(5, 4, 2, 1, p[1]);                   // highlight
    c.rect(4, 5, 1, 2, p[1]);
    c.rect(6, 5, 2, 2, WHITE, 0.55f);           // core
    c.rect(5, 7, 1, 2, 0x102038);               // eyes
    c.rect(8, 7, 1, 2, 0x102038);
    c.rect(5, 11, 4, 1, p[0], 0.5f);            // tapering tail
    c.rect(6, 12, 2, 1, p[0], 0.5f);
    c.rect(6, 13, 1, 1, p[0], 0.3f);
    c.rect(7, 14, 1, 1, p[0], 0.3f);
}

void boss(Canvas& c, const Palette& p, const Anim& pose) {
    c.rect(0, 12, 4, 17, p[13], 0.95f);         // cape sides
    c.rect(22, 12, 4, 17, p[13], 0.95f);
    c.rect(0, 12, 4, 2, p[9], 0.5f);            // cape clasps
    c.rect(22, 12, 4, 2, p[9], 0.5f);
    c.rect(1, 27, 2, 2, p[13], 0.8f);           // cape tips
    c.rect(23, 27, 2, 2, p[13], 0.8f);
    c.rect(8, 26 + pose.leg_a, 4, 4, p[3]);     // legs
    c.rect(14, 26 + pose.leg_b, 4, 4, p[3]);
    c.rect(7, 30 + pose.leg_a, 6, 2, p[4]);     // boots
    c.rect(13, 30 + pose.leg_b, 6, 2, p[4]);
    c.rect(6, 22, 14, 5, p[2]);                 // robe skirt
    c.rect(6, 26, 14, 1, p[9]);                 // hem and belt lines
    c.rect(7, 22, 12, 1, p[9]);
    c.rect(7, 12, 12, 11, p[0]);                // body
    c.rect(8, 13, 10, 5, p[4]);                 // chest plate
    c.rect(9, 18, 8, 1, p[1]);                  // chest highlight
    c.rect(2, 12, 5, 4, p[4]);                  // shoulders
    c.rect(19, 12, 5, 4, p[4]);
    c.rect(3, 9, 2, 3, p[9]);                   // shoulder spikes
    c.rect(21, 9, 2, 3, p[9]);
    c.rect(3, 16, 4, 7, p[3]);                  // arms
    c.rect(19, 16, 4, 7, p[3]);
    c.rect(3, 22, 4, 3, p[4]);                  // gauntlets
    c.rect(19, 22, 4, 3, p[4]);
    c.rect(8, 5, 10, 7, p[6]);                  // face
    c.rect(8, 5, 10, 1, p[7]);                  // brow
    c.rect(10, 8, 2, 2, p[14]);                 // eyes
    c.rect(14, 8, 2, 2, p[14]);
    c.rect(8, 7, 10, 1, p[4]);                  // shadow over the eyes
    c.rect(10, 11, 6, 1, p[3]);                 // mouth
    c.rect(7, 1, 12, 4, p[9]);                  // crown with three points
    c.rect(7, 0, 2, 2, p[9]);
    c.rect(12, 0, 2, 2, p[9]);
    c.rect(17, 0, 2, 2, p[9]);
    c.rect(12, 2, 2, 1, p[14]);                 // crown jewel
    c.rect(22, 4, 2, 26, WOOD);                 // staff
    c.rect(21, 1, 4, 4, p[14]);                 // staff orb
    c.rect(22, 2, 2, 2, WHITE, 0.65f);          // orb highlight
}

} // namespace art
