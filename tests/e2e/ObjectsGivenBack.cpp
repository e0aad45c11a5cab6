#include "ObjectCounts.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace e2e {

void ExpectEveryObjectGivenBack(const std::function<void()>& callEach, int rounds)
{
    callEach();
    const ObjectCounts before = CountObjects();
    for (int round = 0; round < rounds; ++round)
        callEach();
    const ObjectCounts after = CountObjects();
    std::printf("GDI objects %lu -> %lu, USER objects %lu -> %lu, handles %lu -> %lu\n", before.gdi, after.gdi,
                before.user, after.user, before.handles, after.handles);
    EXPECT_GT(before.gdi, 0u) << "no way to count GDI objects here";
    EXPECT_GT(before.handles, 0u) << "no way to count handles here";
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    EXPECT_EQ(after.handles, before.handles);
}

}
