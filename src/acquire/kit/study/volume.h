// The volume of the module's loudspeaker. It stays as it is from page to page.
#pragma once

#include "acquire/kit/study/buttons.h"
#include "common/records/study_tests.h"

constexpr int UNMUTED_LEVEL = 3;

struct Volume {
    int level = 0;
    int saved_level = UNMUTED_LEVEL;  // what Mute changes it for
};

struct VolumeCodes {
    StepCodes steps = {BTN_VOLUME_UP, BTN_VOLUME_DOWN};
    int mute = BTN_MUTE;
};

// Forgets a muted level.
void volume_set(Volume& volume, int level);

// For the programs whose records have a say in the volume. They start with the level unset.
void volume_begin_test(Volume& volume, VolumeControl control);

void volume_send(const Volume& volume);
void volume_handle(Volume& volume, int event, VolumeCodes codes = {});
