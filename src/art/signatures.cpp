// The signature weapons, one per hero, on the 24 × 12 weapon canvas.
#include "art/weapons.hpp"

#include "data/weapons.hpp"

#include <array>
#include <cassert>

namespace art {
namespace {

constexpr uint32_t WHITE = 0xFFFFFF;

void sword(Canvas& c, const Palette& p) {
    c.rect(8, 4, 10, 2, p[0]);          // blade
    c.rect(8, 5, 8, 1, p[2]);           // edge line
    c.rect(16, 4, 2, 2, p[6]);          // tip
    c.rect(5, 6, 5, 1, p[6]);           // grip, under the guard so the guard stays whole
    c.rect(4, 6, 1, 1, p[6]);
    c.rect(3, 6, 2, 2, p[4]);
    c.rect(7, 3, 1, 4, p[1]);           // cross-guard
    c.rect(2, 6, 1, 2, p[5]);           // pommel
    c.rect(2, 7, 1, 1, p[3]);
}

void longbow(Canvas& c, const Palette& p) {
    c.rect(10, 2, 1, 9, p[4]);          // limb
    c.rect(9, 3, 1, 7, p[5]);           // bent back at the grip
    c.rect(8, 5, 1, 3, p[5]);
    c.rect(11, 2, 1, 1, p[5]);          // tips curling forward
    c.rect(11, 10, 1, 1, p[5]);
    c.rect(12, 1, 1, 1, p[5]);
    c.rect(12, 11, 1, 1, p[5]);
    c.rect(11, 3, 1, 7, p[2]);          // string
    c.rect(3, 6, 15, 1, p[6]);          // arrow
    c.rect(18, 5, 1, 3, p[1]);          // arrowhead
    c.rect(19, 6, 1, 1, p[1]);
    c.rect(2, 5, 2, 3, p[7]);           // drawing hand
    c.rect(12, 6, 2, 1, p[0]);          // mark
}

void staff(Canvas& c, const Palette& p) {
    c.rect(2, 6, 14, 2, p[4]);          // shaft
    c.rect(2, 6, 14, 1, p[5]);
    c.rect(16, 4, 4, 6, p[6]);          // head
    c.rect(16, 4, 4, 1, p[2]);          // caps
    c.rect(16, 9, 4, 1, p[2]);
    c.rect(17, 6, 2, 2, WHITE, 0.55f);  // core
}

void war_axe(Canvas& c, const Palette& p) {
    c.rect(3, 6, 16, 2, p[4]);          // haft
    c.rect(3, 6, 16, 1, p[5]);
    c.rect(2, 6, 1, 2, p[3]);           // butt
    c.rect(16, 2, 2, 9, p[1]);          // blade
    c.rect(17, 2, 4, 9, p[0]);
    c.rect(21, 1, 1, 11, p[0]);         // the edge flares past the head, top and bottom
    c.rect(20, 1, 1, 1, p[0]);
    c.rect(20, 11, 1, 1, p[0]);
    c.rect(18, 2, 3, 1, p[2]);          // top
    c.rect(22, 2, 1, 9, p[3]);          // edge
    // Dark notches that melt into the outline and narrow the head towards the haft.
    c.rect(16, 2, 1, 3, p[3]);
    c.rect(16, 8, 1, 3, p[3]);
    c.rect(17, 2, 1, 2, p[3]);
    c.rect(17, 9, 1, 2, p[3]);
}

void blaster(Canvas& c, const Palette& p) {
    c.rect(1, 5, 2, 5, p[5]);           // stock
    c.rect(3, 7, 5, 3, p[4]);           // grip
    c.rect(4, 4, 12, 4, p[1]);          // body
    c.rect(15, 3, 4, 6, p[0]);          // muzzle block
    c.rect(18, 3, 1, 6, p[2]);          // rim
}

void dagger(Canvas& c, const Palette& p) {
    c.rect(9, 5, 8, 1, p[0]);           // blade
    c.rect(9, 6, 7, 1, p[0]);
    c.rect(9, 7, 7, 1, p[1]);           // second edge
    c.rect(16, 4, 2, 3, WHITE);         // tip
    c.rect(8, 3, 1, 6, p[6]);           // guard
    c.rect(4, 6, 4, 2, p[3]);           // grip
    c.rect(3, 6, 1, 2, p[6]);           // pommel
}

void bell(Canvas& c, const Palette& p) {
    c.rect(3, 5, 10, 1, p[2]);          // shaft
    for (int32_t x : {4, 6, 8, 10}) c.rect(x, 4, 1, 3, p[1]);  // rings
    c.rect(13, 5, 1, 1, p[6]);          // neck
    c.rect(14, 4, 5, 2, p[6]);          // bell crown
    c.rect(14, 6, 6, 4, p[0]);          // bell
    c.rect(15, 9, 4, 1, p[2]);          // inside at the mouth
    c.rect(16, 10, 2, 1, p[6]);         // clapper
    c.rect(15, 6, 1, 2, WHITE, 0.5f);   // shine
}

void bone_staff(Canvas& c, const Palette& p) {
    c.rect(2, 7, 14, 1, p[0]);          // shaft
    for (int32_t x : {5, 9, 13}) c.rect(x, 6, 1, 3, p[1]);  // knuckles
    c.rect(15, 3, 5, 4, p[2]);          // skull
    c.rect(16, 5, 1, 1, p[3]);          // eyes
    c.rect(18, 5, 1, 1, p[3]);
    c.rect(15, 7, 5, 1, p[3]);          // the gap that sets the jaw apart (slots 2 and 6 match)
    c.rect(16, 8, 3, 1, p[6]);          // mouth
}

void shadow_bow(Canvas& c, const Palette& p) {
    c.rect(10, 1, 1, 11, 0x5A3C88);     // limb
    c.rect(9, 3, 1, 7, 0x5A3C88);       // bent back at the grip
    c.rect(8, 5, 1, 3, 0x5A3C88);
    c.rect(11, 1, 1, 1, 0x7C5AAE);      // tips curling forward
    c.rect(11, 11, 1, 1, 0x7C5AAE);
    c.rect(12, 0, 1, 1, 0x7C5AAE);
    c.rect(11, 2, 1, 9, 0x9BE8FF);      // string
    c.rect(11, 2, 1, 9, 0xC8E8FF, 0.45f);
    c.rect(3, 6, 15, 1, p[6]);          // arrow
    c.rect(18, 6, 2, 1, p[6]);          // arrowhead
    c.rect(18, 5, 1, 3, p[6]);
    c.rect(1, 5, 2, 3, 0xE8C0FF);       // drawing hand
    c.rect(12, 6, 2, 1, p[0]);          // mark
}

void lava_hammer(Canvas& c, const Palette& p) {
    c.rect(2, 6, 12, 2, p[4]);          // haft
    c.rect(2, 6, 12, 1, p[5]);
    c.rect(1, 6, 1, 2, p[3]);           // butt
    c.rect(13, 1, 6, 11, p[1]);         // head
    c.rect(13, 1, 6, 1, p[2]);          // caps
    c.rect(13, 11, 6, 1, p[2]);
    c.rect(14, 4, 4, 4, p[6]);          // core
    c.rect(15, 5, 2, 2, 0xFFE066);
    c.rect(13, 1, 6, 11, p[6], 0.25f);  // glow over the head
}

// By hero, as the signature weapons are: every one of them has its picture.
constexpr auto SIGNATURE_ART = std::to_array<WeaponPainter>({
    sword, longbow, staff, war_axe, blaster, dagger, bell, bone_staff, shadow_bow, lava_hammer,
});
// that each paints a picture of its own, the tests see
static_assert(SIGNATURE_ART.size() == data::SIGNATURES.size(), "SIGNATURE_ART: a painter for each signature weapon");

} // namespace

void sig_art(uint32_t hero, Canvas& c, const Palette& p) {
    assert(hero < SIGNATURE_ART.size() && "signature art is asked for by a folded weapon id");
    SIGNATURE_ART[hero](c, p);
}

} // namespace art
