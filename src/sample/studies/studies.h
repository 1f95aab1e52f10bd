// The sample's study protocols. Each is a list of tests, followed by what the report makes of them.
#pragma once

#include "common/link/sides.h"
#include "sample/protocol_builder.h"

ProtocolBuilder ankle_brachial_study();
ProtocolBuilder toe_pressure_study();
ProtocolBuilder leg_volume_study(Side side);
ProtocolBuilder finger_ppg_study(Side side);
ProtocolBuilder venous_refill_study();

ProtocolBuilder doppler_alignment();
