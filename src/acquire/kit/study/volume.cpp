/*
 * Keeps the loudspeaker's level together with the one that Mute swaps it for, and sends the level
 * to the module. After volume_set exactly one of the two is 0, so Mute switches between silence
 * and sound.
 */
#include "acquire/kit/study/volume.h"

#include "acquire/kit/study/trace.h"
#include "common/link/command_sender.h"

namespace {

constexpr int LOUDEST_LEVEL = 10;

}  // namespace

void volume_set(Volume& volume, int level) {
    volume.level = std::clamp(level, 0, LOUDEST_LEVEL);
    volume.saved_level = volume.level == 0 ? UNMUTED_LEVEL : 0;
}

void volume_begin_test(Volume& volume, VolumeControl control) {
    volume_set(volume, carried_over(volume.level, control.flags, control.level));
}

void volume_send(const Volume& volume) {
    // Silence has a command of its own, so level 1 is LINK_CMD_VOLUME_1 itself and level 10 is
    // nine codes further.
    link_send_command(volume.level == 0 ? LINK_CMD_VOLUME_OFF
                                        : LINK_CMD_VOLUME_1 + volume.level - 1);
}

void volume_handle(Volume& volume, int event, VolumeCodes codes) {
    if (const int step = step_while_held(event, codes.steps); step != 0) {
        // Steps count from the level in force: muted at 5, one step up gives 1, and the 5 is
        // dropped.
        volume_set(volume, volume.level + step);
        volume_send(volume);
    } else if (event == codes.mute) {
        std::swap(volume.level, volume.saved_level);
        volume_send(volume);
    }
}
