/* Forced into every handheld compilation (cmake/aarch64-linux-gnu.cmake).
 * glibc 2.27 and 2.29 gave these math functions new versions that drop the
 * old error-handling wrappers; the results are the same. Linking the first
 * versions keeps the program and its raylib asking for nothing newer than
 * aarch64's first glibc, 2.17, so they start on firmwares of any age. */
__asm__(".symver exp,exp@GLIBC_2.17");
__asm__(".symver log,log@GLIBC_2.17");
__asm__(".symver pow,pow@GLIBC_2.17");
__asm__(".symver exp2,exp2@GLIBC_2.17");
__asm__(".symver log2,log2@GLIBC_2.17");
__asm__(".symver expf,expf@GLIBC_2.17");
__asm__(".symver logf,logf@GLIBC_2.17");
__asm__(".symver powf,powf@GLIBC_2.17");
__asm__(".symver exp2f,exp2f@GLIBC_2.17");
__asm__(".symver log2f,log2f@GLIBC_2.17");
