/*
 * Implements the leak check declared in the header: one warm-up call, a baseline count, the
 * repeated calls, then fresh counts until they match the baseline or the wait runs out. Both
 * counts are printed, and any difference fails the test.
 */
#include "ObjectCounts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace e2e {

void ExpectEveryObjectGivenBack(const std::function<void()>& callEach, int rounds)
{
    callEach();
    const ObjectCounts before = CountObjects();
    for (int round = 0; round < rounds; ++round)
        callEach();
    // A thread's last objects go with it a moment after it is joined: they get a while to go.
    const auto same = [&before](const ObjectCounts& c) {
        return c.gdi == before.gdi && c.user == before.user && c.handles == before.handles;
    };
    ObjectCounts after = CountObjects();
    // At most 40 waits of 50 ms, about two seconds in all, before the last count is taken as
    // final.
    for (int wait = 0; wait < 40 && !same(after); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        after = CountObjects();
    }
    std::printf("GDI objects %lu -> %lu, USER objects %lu -> %lu, handles %lu -> %lu\n", before.gdi, after.gdi,
                before.user, after.user, before.handles, after.handles);
    // A zero baseline means neither the system call nor the scan could count, so the equality
    // checks below would prove nothing.
    EXPECT_GT(before.gdi, 0u) << "no way to count GDI objects here";
    EXPECT_GT(before.handles, 0u) << "no way to count handles here";
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    EXPECT_EQ(after.handles, before.handles);
}

}
