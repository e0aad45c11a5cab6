#pragma once
#include <cstddef>

// Places and text lines of the negotiation board that several of its units share.
namespace dialogs::negotiation {

// Where a mark waits out of sight.
constexpr int Parked = -1000;

// The attitude bars: 172 pixels for 100 percent from each track's start.
constexpr int LeftTrack = 126;
constexpr int RightTrack = 474;
constexpr int TrackLength = 172;
constexpr int RightTrackEnd = RightTrack + TrackLength;

// The legend of the phrase lines: "answers" / "topics", "gifts".
constexpr size_t AnswersLine = 30;
constexpr size_t TopicsLine = 31;
constexpr size_t GiftsLine = 34;

}
