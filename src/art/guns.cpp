// The gun painters, all on the 24 × 12 weapon canvas from the weapon
// palette: muzzle to the right, grip or stock (wood, slots 4 and 5) low left.
#include "art/weapons.hpp"

namespace art {

void pistol(Canvas& c, const Palette& p) {
    c.rect(9, 3, 7, 4, p[0]);    // slide
    c.rect(9, 3, 7, 1, p[1]);    // slide top
    c.rect(15, 4, 3, 2, p[2]);   // barrel
    c.rect(16, 4, 1, 1, p[7]);   // muzzle glint
    c.rect(9, 4, 1, 2, p[3]);    // rear shadow
    c.rect(7, 7, 5, 1, p[2]);    // frame
    c.rect(7, 7, 3, 5, p[4]);    // grip
    c.rect(8, 8, 1, 3, p[5]);    // grip highlight
    c.rect(10, 7, 3, 1, p[1]);   // trigger guard
    c.rect(11, 8, 1, 2, p[3]);   // trigger
    c.rect(9, 2, 1, 1, p[3]);    // rear sight
}

void twin_barrel(Canvas& c, const Palette& p) {
    c.rect(0, 5, 2, 4, p[4]);    // stock butt
    c.rect(1, 4, 7, 3, p[5]);    // stock
    c.rect(2, 6, 5, 1, p[4]);
    c.rect(6, 7, 3, 4, p[4]);    // grip
    c.rect(7, 8, 1, 2, p[5]);
    c.rect(7, 3, 4, 5, p[2]);    // breech
    c.rect(10, 3, 12, 2, p[0]);  // upper barrel
    c.rect(10, 5, 11, 1, p[3]);  // rib between the barrels
    c.rect(10, 6, 12, 2, p[1]);  // lower barrel
    c.rect(21, 3, 1, 2, p[3]);   // muzzles
    c.rect(21, 6, 1, 2, p[3]);
    c.rect(10, 8, 1, 2, p[3]);   // trigger
}

void laser_rifle(Canvas& c, const Palette& p) {
    c.rect(0, 5, 4, 3, p[4]);    // stock
    c.rect(1, 6, 2, 1, p[5]);
    c.rect(4, 4, 10, 4, p[2]);   // body
    c.rect(4, 4, 10, 1, p[1]);
    c.rect(6, 8, 3, 3, p[4]);    // grip
    c.rect(7, 8, 1, 2, p[5]);
    c.rect(6, 2, 5, 2, p[3]);    // scope
    c.rect(10, 2, 1, 1, p[7]);
    c.rect(14, 5, 9, 1, p[7]);   // long thin barrel
    c.rect(14, 6, 9, 1, p[6]);
    c.rect(14, 4, 1, 4, p[0]);   // fins
    c.rect(17, 4, 1, 4, p[0]);
    c.rect(20, 4, 1, 4, p[0]);
    c.rect(23, 5, 1, 2, p[0]);   // emitter
}

void smg(Canvas& c, const Palette& p) {
    c.rect(0, 4, 5, 1, p[1]);    // folding wire stock
    c.rect(0, 5, 1, 3, p[1]);
    c.rect(1, 7, 4, 1, p[1]);
    c.rect(5, 3, 9, 5, p[2]);    // compact body
    c.rect(5, 3, 9, 1, p[1]);
    c.rect(9, 4, 3, 1, p[3]);    // ejection port
    c.rect(14, 4, 4, 2, p[3]);   // short barrel
    c.rect(17, 4, 1, 1, p[7]);
    c.rect(6, 8, 3, 3, p[4]);    // grip
    c.rect(7, 8, 1, 2, p[5]);
    c.rect(9, 8, 1, 1, p[3]);    // trigger
    c.rect(11, 8, 2, 4, p[3]);   // magazine
}

void marksman(Canvas& c, const Palette& p) {
    c.rect(0, 5, 6, 3, p[4]);    // stock
    c.rect(1, 5, 4, 1, p[5]);
    c.rect(5, 4, 8, 3, p[2]);    // receiver
    c.rect(5, 4, 8, 1, p[1]);
    c.rect(7, 1, 7, 3, p[3]);    // large scope
    c.rect(13, 2, 1, 1, p[7]);   // lens
    c.rect(12, 5, 11, 1, p[0]);  // long barrel
    c.rect(23, 4, 1, 3, p[3]);   // muzzle brake
    c.rect(7, 7, 3, 3, p[4]);    // grip
    c.rect(8, 7, 1, 2, p[5]);
    c.rect(10, 7, 1, 2, p[3]);   // trigger
    c.rect(16, 6, 1, 3, p[0]);   // bipod, legs spread
    c.rect(15, 9, 1, 2, p[0]);
    c.rect(18, 6, 1, 3, p[0]);
    c.rect(19, 9, 1, 2, p[0]);
}

void grenade_launcher(Canvas& c, const Palette& p) {
    c.rect(0, 4, 4, 3, p[4]);    // stock
    c.rect(1, 4, 2, 1, p[5]);
    c.rect(4, 3, 14, 5, p[2]);   // fat body
    c.rect(4, 3, 14, 1, p[1]);
    c.rect(4, 8, 3, 3, p[4]);    // grip
    c.rect(5, 8, 1, 2, p[5]);
    c.rect(7, 6, 6, 5, p[3]);    // drum
    c.rect(8, 7, 4, 3, p[6]);    // drum face
    c.rect(9, 8, 2, 1, p[3]);
    c.rect(18, 2, 4, 8, p[0]);   // wide muzzle
    c.rect(21, 4, 1, 4, p[3]);   // bore
}

void magic_bow(Canvas& c, const Palette& p) {
    c.rect(7, 1, 1, 10, p[1]);   // string from tip to tip
    c.rect(7, 0, 1, 1, p[4]);    // wooden limbs bowed out to the right
    c.rect(8, 1, 1, 2, p[5]);
    c.rect(9, 3, 1, 1, p[5]);
    c.rect(10, 4, 1, 4, p[4]);   // grip
    c.rect(9, 8, 1, 1, p[5]);
    c.rect(8, 9, 1, 2, p[5]);
    c.rect(7, 11, 1, 1, p[4]);
    c.rect(9, 1, 1, 2, p[6]);    // the enchanted outer face of the limbs
    c.rect(10, 3, 1, 1, p[6]);
    c.rect(11, 4, 1, 4, p[6]);
    c.rect(10, 8, 1, 1, p[6]);
    c.rect(9, 9, 1, 2, p[6]);
    c.rect(8, 5, 3, 1, p[1]);    // the arrow nocked on the string
    c.rect(11, 5, 11, 1, p[1]);  // arrow
    c.rect(22, 4, 1, 3, 0xFFFFFF);  // white point
    c.rect(23, 5, 1, 1, 0xFFFFFF);
}

void flamethrower(Canvas& c, const Palette& p) {
    c.rect(2, 2, 6, 8, p[3]);    // tank at the back
    c.rect(3, 1, 4, 1, p[3]);
    c.rect(4, 4, 2, 3, p[6]);    // tank window
    c.rect(8, 5, 10, 2, p[2]);   // pipe
    c.rect(8, 5, 10, 1, p[1]);
    c.rect(9, 7, 3, 4, p[4]);    // grip
    c.rect(10, 7, 1, 3, p[5]);
    c.rect(12, 7, 1, 2, p[3]);   // trigger
    c.rect(18, 4, 2, 4, p[0]);   // flared nozzle
    c.rect(20, 3, 3, 6, p[0]);
    c.rect(22, 3, 1, 6, p[3]);
}

void piercing_mg(Canvas& c, const Palette& p) {
    c.rect(0, 4, 4, 4, p[4]);    // stock
    c.rect(1, 4, 2, 1, p[5]);
    c.rect(4, 3, 8, 6, p[2]);    // receiver
    c.rect(4, 3, 8, 1, p[1]);
    c.rect(6, 1, 5, 1, p[1]);    // carrying handle
    c.rect(6, 2, 1, 1, p[1]);
    c.rect(10, 2, 1, 1, p[1]);
    c.rect(12, 4, 10, 3, p[0]);  // long barrel
    c.rect(14, 4, 1, 3, p[3]);   // cooling rings
    c.rect(17, 4, 1, 3, p[3]);
    c.rect(20, 4, 1, 3, p[3]);
    c.rect(22, 5, 1, 1, p[3]);   // muzzle
    c.rect(5, 9, 3, 3, p[4]);    // grip
    c.rect(6, 9, 1, 2, p[5]);
    c.rect(8, 9, 3, 2, p[3]);    // ammunition box
}

void ricochet(Canvas& c, const Palette& p) {
    c.rect(6, 3, 8, 5, p[2]);    // body
    c.rect(6, 3, 8, 1, p[1]);
    c.rect(14, 4, 3, 2, p[0]);   // short barrel
    c.rect(17, 2, 1, 6, p[6]);   // fork base
    c.rect(18, 2, 4, 2, p[6]);   // the two prongs
    c.rect(18, 6, 4, 2, p[6]);
    c.rect(22, 2, 1, 2, p[7]);   // prong tips
    c.rect(22, 6, 1, 2, p[7]);
    c.rect(6, 8, 3, 4, p[4]);    // grip
    c.rect(7, 8, 1, 3, p[5]);
    c.rect(9, 8, 1, 2, p[3]);    // trigger
}

void pellet_storm(Canvas& c, const Palette& p) {
    c.rect(0, 4, 5, 2, p[1]);    // stock
    c.rect(0, 6, 2, 3, p[1]);
    c.rect(5, 3, 13, 4, p[2]);   // body
    c.rect(5, 3, 13, 1, p[1]);
    c.rect(5, 7, 3, 4, p[4]);    // grip
    c.rect(6, 7, 1, 3, p[5]);
    c.rect(9, 6, 6, 5, p[3]);    // drum
    c.rect(10, 7, 4, 3, p[0]);
    c.rect(18, 2, 3, 8, p[3]);   // wide muzzle
    c.rect(20, 2, 1, 8, p[2]);   // rim
}

void charge_cannon(Canvas& c, const Palette& p) {
    c.rect(1, 4, 3, 4, p[4]);    // stock
    c.rect(1, 4, 3, 1, p[5]);
    c.rect(4, 3, 16, 6, p[2]);   // long body
    c.rect(4, 3, 16, 1, p[1]);
    c.rect(8, 3, 2, 6, p[3]);    // coils
    c.rect(12, 3, 2, 6, p[3]);
    c.rect(16, 3, 2, 6, p[3]);
    c.rect(8, 4, 1, 1, p[7]);    // glints on the coils
    c.rect(12, 4, 1, 1, p[7]);
    c.rect(16, 4, 1, 1, p[7]);
    c.rect(20, 2, 2, 8, p[0]);   // muzzle ring
    c.rect(21, 4, 1, 4, p[3]);
    c.rect(5, 9, 3, 3, p[4]);    // grip
    c.rect(6, 9, 1, 2, p[5]);
}

void homing_missile(Canvas& c, const Palette& p) {
    c.rect(2, 3, 16, 5, p[2]);   // tube
    c.rect(2, 3, 16, 1, p[1]);
    c.rect(2, 3, 1, 5, p[3]);    // rear rim
    c.rect(10, 1, 3, 2, p[3]);   // sight
    c.rect(18, 3, 4, 5, p[3]);   // warhead
    c.rect(22, 4, 1, 3, p[3]);
    c.rect(19, 4, 2, 1, p[6]);   // warhead marks
    c.rect(19, 6, 2, 1, p[7]);
    c.rect(7, 8, 3, 4, p[4]);    // grip
    c.rect(8, 8, 1, 3, p[5]);
    c.rect(13, 8, 2, 2, p[4]);   // front grip
}

void cryo_gun(Canvas& c, const Palette& p) {
    c.rect(2, 3, 6, 5, p[3]);    // tank
    c.rect(3, 2, 4, 1, p[3]);
    c.rect(4, 4, 2, 3, p[7]);    // tank window
    c.rect(8, 3, 6, 5, p[1]);    // body
    c.rect(8, 3, 6, 1, p[0]);
    c.rect(14, 4, 8, 3, p[2]);   // barrel
    c.rect(15, 4, 1, 1, p[7]);   // frost dots
    c.rect(18, 6, 1, 1, p[7]);
    c.rect(20, 4, 1, 1, p[7]);
    c.rect(22, 4, 2, 3, p[7]);   // frosted tip
    c.rect(8, 8, 3, 4, p[4]);    // grip
    c.rect(9, 8, 1, 3, p[5]);
}

void doom_cannon(Canvas& c, const Palette& p) {
    c.rect(1, 2, 2, 9, p[3]);    // back plate
    c.rect(3, 3, 10, 7, p[2]);   // block body
    c.rect(3, 3, 10, 1, p[1]);
    for (int32_t y : {2, 5, 8}) {
        c.rect(12, y, 11, 2, p[3]);      // three long barrels
        c.rect(13, y, 10, 1, p[1], 0.35f);  // lit along the top, or they sink into the outline
        c.rect(16, y, 1, 2, p[6]);       // bands
        c.rect(19, y, 1, 2, p[6]);
    }
    c.rect(23, 1, 1, 10, p[0]);  // muzzle plate
    c.rect(5, 10, 3, 2, p[4]);   // grip
    c.rect(6, 10, 1, 1, p[5]);
}

} // namespace art
