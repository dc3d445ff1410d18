// The hero painters on the 16 x 22 canvas (column, row). All share one
// body plan: legs at columns 5 and 8 from row 18 and feet on row 21, both
// lifted by the pose; a torso of 8 columns from row 11; arms at columns 2-3
// and 12-13; a head from row 1-3 down to row 10; the signature weapon on the
// right (the shade's bow on the left), left out when the pose says no weapon.
#include "art/heroes.hpp"

namespace art {
namespace {

// Two legs of w x h from row 18; robed heroes wear narrower ones.
void legs(Canvas& c, const Anim& pose, uint32_t colour, int32_t w = 3, int32_t h = 3) {
    c.rect(5, 18 + pose.leg_a, w, h, colour);
    c.rect(8, 18 + pose.leg_b, w, h, colour);
}

void feet(Canvas& c, const Anim& pose, uint32_t colour) {
    c.rect(4, 21 + pose.leg_a, 4, 1, colour);
    c.rect(8, 21 + pose.leg_b, 4, 1, colour);
}

} // namespace

void knight(Canvas& c, const Palette& p, const Anim& pose) {
    // cape behind the left side
    c.rect(2, 12, 3, 8, p[5]);
    c.rect(1, 15, 2, 5, p[5]);
    legs(c, pose, p[3]);
    feet(c, pose, p[12]);
    c.rect(4, 11, 8, 7, p[0]);  // torso
    c.rect(4, 11, 8, 2, p[1]);  // chest highlight
    c.rect(7, 13, 2, 4, p[9]);  // tabard stripe
    c.rect(9, 13, 3, 4, p[11]); // light plate
    c.rect(4, 17, 8, 1, p[4]);  // belt
    // pauldrons and their rims
    c.rect(1, 10, 4, 3, p[11]);
    c.rect(11, 10, 4, 3, p[11]);
    c.rect(1, 10, 4, 1, p[12]);
    c.rect(11, 10, 4, 1, p[12]);
    // hands
    c.rect(2, 13, 1, 3, p[6]);
    c.rect(13, 13, 1, 3, p[6]);
    // helmet, rims, visor, eyes, chin guard
    c.rect(4, 2, 8, 9, p[11]);
    c.rect(4, 2, 8, 1, p[12]);
    c.rect(3, 4, 1, 5, p[12]);
    c.rect(12, 4, 1, 5, p[12]);
    c.rect(4, 8, 8, 1, p[5]);
    c.rect(5, 8, 2, 1, 0x9BE8FF);
    c.rect(9, 8, 2, 1, 0x9BE8FF);
    c.rect(5, 10, 6, 1, p[5]);
    // plume
    c.rect(9, 0, 2, 3, 0xE8736B);
    c.rect(8, 1, 1, 2, 0xE8736B);
    if (!pose.no_weapon) {
        c.rect(13, 3, 2, 8, 0xD8E6F5); // sword blade
        c.rect(13, 2, 2, 1, 0xFFFFFF); // blade tip
        c.rect(12, 11, 4, 1, p[9]);    // cross-guard
        c.rect(13, 12, 2, 2, 0x6B4A2E); // grip
    }
    // shield on the left arm
    c.rect(0, 12, 3, 5, p[12]);
    c.rect(1, 13, 1, 3, p[9]);
}

void ranger(Canvas& c, const Palette& p, const Anim& pose) {
    c.rect(3, 10, 10, 9, p[4]); // cloak hanging behind
    legs(c, pose, p[3]);
    feet(c, pose, 0x6B4A2E);
    c.rect(4, 11, 8, 7, p[0]);   // tunic
    c.rect(4, 11, 8, 1, p[1]);
    c.rect(4, 16, 8, 1, 0x6B4A2E); // belt
    c.rect(7, 16, 2, 1, p[9]);     // buckle
    // quiver strap down the left side, a feather at its top
    c.rect(1, 10, 1, 7, 0x6B4A2E);
    c.rect(1, 8, 1, 2, p[9]);
    // sleeves and hands
    c.rect(2, 11, 2, 4, p[4]);
    c.rect(12, 11, 2, 4, p[4]);
    c.rect(2, 15, 2, 2, p[6]);
    c.rect(12, 15, 2, 2, p[6]);
    // hood with its rim around the face
    c.rect(4, 2, 8, 8, p[3]);
    c.rect(5, 1, 6, 1, p[3]);
    c.rect(3, 9, 10, 2, p[3]);  // cowl over the shoulders
    c.rect(5, 4, 6, 5, p[4]);   // rim
    c.rect(6, 5, 4, 4, p[6]);   // face
    c.rect(6, 6, 1, 1, p[19]);
    c.rect(9, 6, 1, 1, p[19]);
    c.rect(7, 8, 2, 1, p[7]);   // mouth
    if (!pose.no_weapon) {
        // longbow: limb, tips curling back, a faint string with a nocked arrow's fletching
        c.rect(12, 3, 1, 10, 0x8A6038);
        c.rect(11, 3, 1, 1, 0x8A6038);
        c.rect(11, 12, 1, 1, 0x8A6038);
        c.rect(11, 5, 1, 6, 0xE8E8E8, 0.7f);
        c.rect(11, 7, 1, 1, p[9]);
        c.rect(11, 8, 1, 1, p[9]);
    }
}

void mage(Canvas& c, const Palette& p, const Anim& pose) {
    legs(c, pose, p[3], 2, 3);
    feet(c, pose, p[2]);
    // robe, widening to the hem
    c.rect(4, 11, 8, 7, p[0]);
    c.rect(3, 14, 10, 4, p[0]);
    c.rect(7, 11, 2, 7, p[1]);
    c.rect(4, 13, 8, 1, p[9]);  // sash
    c.rect(3, 17, 10, 1, p[4]); // hem
    // sleeves and hands
    c.rect(2, 11, 2, 4, p[1]);
    c.rect(12, 11, 2, 4, p[1]);
    c.rect(2, 15, 2, 2, p[6]);
    c.rect(12, 14, 2, 2, p[6]);
    // face under the brim, white beard
    c.rect(5, 7, 6, 3, p[6]);
    c.rect(6, 8, 1, 1, p[19]);
    c.rect(9, 8, 1, 1, p[19]);
    c.rect(5, 9, 1, 1, 0xE8E6F2);
    c.rect(10, 9, 1, 1, 0xE8E6F2);
    c.rect(6, 10, 4, 1, 0xE8E6F2);
    // pointed hat: stepped crown, two brims, the tip and two sparkles
    for (int32_t i = 0; i < 4; ++i) c.rect(7 - i, i + 1, 2 * i + 3, 1, p[3]);
    c.rect(3, 5, 10, 1, p[4]);
    c.rect(2, 6, 11, 1, p[4]);
    c.rect(8, 0, 2, 1, p[4]);
    c.rect(8, 2, 1, 1, p[9]);
    c.rect(6, 4, 1, 1, p[9]);
    if (!pose.no_weapon) {
        c.rect(13, 2, 2, 19, 0x6B4A2E); // staff
        c.rect(12, 0, 4, 2, 0xC79BFF);  // orb
        c.rect(12, 0, 1, 1, 0xE8D0FF);
        c.rect(12, 14, 1, 2, p[6]);     // the hand closes over the staff
    }
}

void berserker(Canvas& c, const Palette& p, const Anim& pose) {
    legs(c, pose, p[4]); // pants
    feet(c, pose, 0x6B4A2E);
    // bare torso crossed by a harness
    c.rect(4, 11, 8, 6, p[8]);
    c.rect(5, 11, 6, 2, p[7]);
    c.rect(7, 13, 2, 3, p[7]);
    for (int32_t i = 0; i < 6; ++i) c.rect(4 + i, 11 + i, 2, 1, p[3]);
    c.rect(4, 17, 8, 1, p[9]); // belt
    c.rect(7, 17, 2, 1, p[3]);
    // bare arms with dark bracers
    c.rect(2, 11, 2, 5, p[7]);
    c.rect(12, 11, 2, 5, p[7]);
    c.rect(2, 14, 2, 1, p[3]);
    c.rect(12, 14, 2, 1, p[3]);
    c.rect(2, 16, 2, 1, p[6]);
    // one shoulder guard with studs
    c.rect(1, 9, 4, 3, p[12]);
    c.rect(2, 10, 1, 1, p[9]);
    c.rect(4, 10, 1, 1, p[9]);
    // bare head, red crest with spikes at its sides
    c.rect(4, 3, 8, 7, p[6]);
    c.rect(5, 10, 6, 1, p[8]);
    c.rect(4, 5, 8, 1, p[8]); // brow
    c.rect(6, 6, 1, 1, p[19]);
    c.rect(9, 6, 1, 1, p[19]);
    c.rect(7, 8, 2, 1, 0x5B232A);
    c.rect(7, 0, 2, 4, 0xE8736B);
    c.rect(5, 2, 1, 1, 0xE8736B);
    c.rect(10, 2, 1, 1, 0xE8736B);
    if (!pose.no_weapon) {
        // war axe
        c.rect(13, 4, 2, 16, 0x6B4A2E);
        c.rect(11, 3, 4, 5, 0xC8D4E0);
        c.rect(14, 4, 1, 3, 0xFFFFFF, 0.7f);
        c.rect(12, 15, 2, 1, p[6]); // fist round the haft
    }
}

void engineer(Canvas& c, const Palette& p, const Anim& pose) {
    // backpack behind the left shoulder
    c.rect(1, 10, 3, 7, 0x59636E);
    c.rect(2, 11, 1, 1, p[9]);
    legs(c, pose, 0x8A6038);
    feet(c, pose, 0x2E2A26);
    // shirt under overalls
    c.rect(4, 11, 8, 3, p[0]);
    c.rect(5, 12, 6, 6, 0x8A6038);
    c.rect(4, 15, 8, 3, 0x8A6038);
    c.rect(5, 11, 1, 1, 0xB08A50); // straps
    c.rect(10, 11, 1, 1, 0xB08A50);
    c.rect(5, 12, 6, 1, 0xB08A50); // bib top
    c.rect(7, 14, 2, 1, 0xB08A50); // pocket
    c.rect(5, 13, 1, 1, p[9]);     // buttons
    c.rect(10, 13, 1, 1, p[9]);
    c.rect(4, 17, 8, 1, 0xB08A50); // tool belt
    c.rect(7, 17, 2, 1, p[9]);
    // sleeves and hands
    c.rect(2, 11, 2, 3, p[0]);
    c.rect(12, 11, 2, 3, p[0]);
    c.rect(2, 14, 2, 2, p[6]);
    c.rect(12, 14, 2, 2, p[6]);
    // face, hard hat, goggles on a band
    c.rect(4, 4, 8, 6, p[6]);
    c.rect(5, 10, 6, 1, p[8]);
    c.rect(7, 9, 2, 1, p[8]);
    c.rect(3, 1, 10, 2, 0xE8C46B);
    c.rect(5, 0, 6, 1, 0xE8C46B);
    c.rect(2, 3, 12, 1, 0xB08A50);
    c.rect(3, 6, 10, 1, 0x59636E);
    c.rect(4, 5, 3, 3, 0x9BE8FF);
    c.rect(9, 5, 3, 3, 0x9BE8FF);
    c.rect(5, 6, 1, 1, p[9]);
    c.rect(10, 6, 1, 1, p[9]);
    if (!pose.no_weapon) {
        // blaster in the right hand
        c.rect(11, 13, 4, 2, 0x59636E);
        c.rect(13, 12, 1, 1, p[9]);
        c.rect(12, 15, 1, 2, p[3]);
    }
}

void assassin(Canvas& c, const Palette& p, const Anim& pose) {
    legs(c, pose, p[3]);
    feet(c, pose, 0x24254F);
    c.rect(4, 11, 8, 7, p[3]);  // body
    c.rect(4, 11, 8, 1, p[4]);
    c.rect(5, 13, 6, 1, p[4]);  // chest wraps
    c.rect(4, 16, 8, 1, p[9]);  // belt
    // arms and hands
    c.rect(2, 11, 2, 5, p[3]);
    c.rect(12, 11, 2, 5, p[3]);
    c.rect(2, 15, 2, 2, p[6]);
    c.rect(12, 15, 2, 2, p[6]);
    // hood, the eyes showing above the mask
    c.rect(3, 3, 10, 8, p[3]);
    c.rect(4, 2, 8, 1, p[3]);
    c.rect(5, 5, 6, 2, p[6]);
    c.rect(5, 7, 6, 2, p[4]); // mask
    c.rect(6, 6, 2, 1, 0xB9F2FF);
    c.rect(9, 6, 2, 1, 0xB9F2FF);
    // scarf round the neck, its end trailing off to the left
    c.rect(4, 9, 8, 2, p[0]);
    c.rect(3, 9, 2, 2, p[0]);
    c.rect(1, 8, 2, 2, p[0]);
    c.rect(0, 7, 1, 2, p[0]);
    if (!pose.no_weapon) {
        c.rect(14, 10, 1, 5, 0xB9F2FF);
        c.rect(14, 9, 1, 1, 0xFFFFFF);
        c.rect(14, 15, 1, 1, p[9]); // hilt
        c.rect(0, 12, 1, 4, 0xB9F2FF);
        c.rect(1, 15, 1, 1, p[9]);
    }
}

void cleric(Canvas& c, const Palette& p, const Anim& pose) {
    legs(c, pose, 0xEFEADA, 2, 3);
    feet(c, pose, 0xE8D49B);
    // robe with its white chest line and the stole over it
    c.rect(4, 11, 8, 7, 0xF6F1DC);
    c.rect(3, 15, 10, 3, 0xF6F1DC);
    c.rect(7, 12, 2, 4, 0xFFFFFF);
    c.rect(5, 11, 1, 7, p[9]);
    c.rect(10, 11, 1, 7, p[9]);
    c.rect(3, 17, 10, 1, 0xE8D49B); // hem trim
    // sleeves, cuffs and hands
    c.rect(2, 11, 2, 4, 0xEFEADA);
    c.rect(12, 11, 2, 4, 0xEFEADA);
    c.rect(2, 14, 2, 1, 0xE8D49B);
    c.rect(12, 14, 2, 1, 0xE8D49B);
    c.rect(2, 15, 2, 2, p[6]);
    c.rect(12, 15, 2, 2, p[6]);
    // hood and its sides framing the face
    c.rect(4, 3, 8, 3, 0xF6F1DC);
    c.rect(3, 4, 1, 7, 0xF6F1DC);
    c.rect(12, 4, 1, 7, 0xF6F1DC);
    c.rect(4, 6, 1, 5, 0xF6F1DC);
    c.rect(11, 6, 1, 5, 0xF6F1DC);
    c.rect(5, 10, 6, 1, 0xF6F1DC);
    c.rect(4, 5, 8, 1, 0xE8D49B);
    c.rect(5, 6, 6, 4, p[6]);
    c.rect(6, 7, 1, 1, p[19]);
    c.rect(9, 7, 1, 1, p[19]);
    c.rect(7, 9, 2, 1, p[8]);
    // veil lines down the hood sides
    c.rect(4, 6, 1, 5, 0xE8D49B, 0.55f);
    c.rect(11, 6, 1, 5, 0xE8A46B, 0.55f);
    // halo with end dots
    c.rect(4, 0, 8, 1, 0xFFE9A8);
    c.rect(3, 1, 1, 1, 0xFFE9A8);
    c.rect(12, 1, 1, 1, 0xFFE9A8);
    if (!pose.no_weapon) {
        c.rect(14, 3, 1, 8, p[9]);      // bell staff
        c.rect(13, 11, 3, 3, 0xE8D49B); // bell
        c.rect(14, 14, 1, 1, 0xFFE9A8); // clapper
    }
}

void necromancer(Canvas& c, const Palette& p, const Anim& pose) {
    c.rect(2, 10, 12, 10, p[5]); // cape
    legs(c, pose, p[3], 2, 3);
    feet(c, pose, 0x22453A);
    c.rect(4, 11, 8, 7, p[3]); // robe
    c.rect(3, 15, 10, 3, p[3]);
    c.rect(4, 17, 8, 1, p[9]); // sash
    // ribcage and spine showing through
    for (int32_t k = 0; k < 3; ++k) c.rect(5, 12 + 2 * k, 6, 1, 0xC7C0AE);
    c.rect(6, 11, 1, 8, 0xB9B09A);
    // sleeves and bony hands
    c.rect(2, 11, 2, 5, p[3]);
    c.rect(12, 11, 2, 5, p[3]);
    c.rect(2, 16, 2, 1, 0xC7C0AE);
    c.rect(12, 15, 2, 1, 0xC7C0AE);
    // hood round a skull face
    c.rect(4, 2, 8, 9, p[3]);
    c.rect(5, 1, 6, 1, p[3]);
    c.rect(5, 4, 6, 6, 0xE4DFCF);
    c.rect(6, 6, 1, 2, 0x20182A);
    c.rect(9, 6, 1, 2, 0x20182A);
    c.rect(6, 6, 1, 1, 0x9BE8B0);
    c.rect(9, 6, 1, 1, 0x9BE8B0);
    c.rect(7, 8, 2, 1, 0xB9B09A);
    c.rect(6, 9, 1, 1, 0x20182A); // teeth gaps
    c.rect(9, 9, 1, 1, 0x20182A);
    if (!pose.no_weapon) {
        c.rect(13, 2, 2, 19, 0xB9B09A); // bone staff
        c.rect(12, 0, 4, 3, 0xE4DFCF);  // skull on top
        c.rect(12, 1, 1, 1, 0x9BE8B0);
        c.rect(14, 1, 1, 1, 0x9BE8B0);
        c.rect(12, 15, 1, 1, 0xC7C0AE);
    }
}

void shade_hero(Canvas& c, const Palette& p, const Anim& pose) {
    c.rect(3, 10, 10, 10, 0x241838); // cape
    legs(c, pose, 0x2A1E42);
    feet(c, pose, 0x181026);
    c.rect(4, 11, 8, 7, 0x3A2A58);
    c.rect(5, 12, 6, 3, 0x4A3670);
    c.rect(4, 16, 8, 1, 0x241838);
    c.rect(7, 16, 2, 1, p[9]);
    // arms and hands
    c.rect(2, 11, 2, 5, 0x3A2A58);
    c.rect(12, 11, 2, 5, 0x3A2A58);
    c.rect(2, 15, 2, 2, p[6]);
    c.rect(12, 15, 2, 2, p[6]);
    // hood, mask, a faint glow across the eyes
    c.rect(4, 2, 8, 9, 0x3A2A58);
    c.rect(5, 1, 6, 1, 0x4A3670);
    c.rect(4, 2, 8, 1, 0x4A3670);
    c.rect(5, 4, 6, 5, 0x191230);
    c.rect(5, 6, 6, 1, p[9], 0.35f);
    c.rect(6, 6, 1, 1, p[9]);
    c.rect(9, 6, 1, 1, p[9]);
    c.rect(7, 8, 2, 1, p[9]);
    if (!pose.no_weapon) {
        // bow at the left edge
        c.rect(0, 8, 1, 8, 0x5A3C88);
        c.rect(0, 7, 1, 1, 0x7C5AAE);
        c.rect(0, 16, 1, 1, 0x7C5AAE);
        c.rect(1, 10, 1, 6, 0x9BE8FF);
        c.rect(1, 10, 1, 6, 0xC8E8FF, 0.5f);
        c.rect(1, 9, 1, 1, 0xC77DFF);
        c.rect(1, 16, 1, 1, 0xC77DFF);
    }
}

void guardian(Canvas& c, const Palette& p, const Anim& pose) {
    c.rect(4, 21, 8, 1, 0x3A2A22); // hem
    legs(c, pose, 0x5A463A);
    feet(c, pose, 0x33241C);
    // armoured body, broad shoulders
    c.rect(4, 11, 8, 7, 0x6B5A4E);
    c.rect(5, 13, 6, 2, 0x8A7462);
    c.rect(3, 10, 10, 3, 0x4A3A30);
    c.rect(4, 10, 8, 1, 0x6B5A4E);
    // glowing lava core
    c.rect(5, 16, 6, 3, 0x3A2018);
    c.rect(6, 17, 4, 1, 0xFF8A3D);
    c.rect(7, 17, 2, 1, 0xFFE066);
    c.rect(5, 16, 6, 3, 0xFF8A3D, 0.35f);
    // gauntlets and hands
    c.rect(2, 12, 2, 3, 0x4A3A30);
    c.rect(12, 12, 2, 3, 0x4A3A30);
    c.rect(2, 15, 2, 2, p[6]);
    c.rect(12, 15, 2, 2, p[6]);
    // helmet with a lighter top and a dark visor
    c.rect(4, 2, 8, 8, 0x5A463A);
    c.rect(4, 2, 8, 2, 0x7A6350);
    c.rect(5, 6, 6, 2, 0x2A1C14);
    c.rect(6, 6, 1, 1, 0xFFE066);
    c.rect(9, 6, 1, 1, 0xFFE066);
    c.rect(5, 10, 6, 1, 0x4A3A30);
    if (!pose.no_weapon) {
        // tower shield on the right
        c.rect(14, 8, 2, 13, 0x8A4A28);
        c.rect(14, 8, 1, 13, 0xB0552F);
        c.rect(14, 8, 2, 1, 0xFF8A3D);
        c.rect(14, 20, 2, 1, 0xFF8A3D);
        c.rect(15, 8, 1, 13, 0xFF8A3D, 0.3f);
    }
}

} // namespace art
