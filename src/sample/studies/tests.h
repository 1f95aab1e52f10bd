// The tests that the sample studies are made of, with settings that suit the simulated patient.
#pragma once

#include "sample/studies/studies.h"

// A pressure is published to the formulas as "p" and its letter, a channel's marks as "m" and "n".
PairCuffRecord pair_pressure(Placement place);
SoloCuffRecord solo_pressure(Placement place, Side side);

// `title` goes under the trace on the report, above its gain and speed.
PairVolumeRecord pair_volume(Placement place, std::string_view title);
SoloVolumeRecord solo_volume(Placement place, Side side, std::string_view title);
PairPhotoRecord pair_ppg(Placement place, std::string_view title);
SoloPhotoRecord solo_ppg(Placement place, Side side, std::string_view title);
RefillRecord refill(Placement place, Side side, std::string_view title);

// A trace on the page, in dots; the height includes its two lines of title.
constexpr int TRACE_WIDTH = 888;
constexpr int TRACE_HEIGHT = 580;
