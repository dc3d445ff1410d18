// Cross-built, the tests run under qemu-user on the handheld build root's C
// library, the oldest the program is built for, not on the build machine's.
#include <gtest/gtest.h>

#ifdef CV_HANDHELD_GLIBC
#include <gnu/libc-version.h>

TEST(RunTime, CrossBuiltTestsMeetTheHandheldsCLibrary) { EXPECT_STREQ(gnu_get_libc_version(), CV_HANDHELD_GLIBC); }
#endif
