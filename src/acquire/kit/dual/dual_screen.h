// The two charts of a two-site screen, and the choice of the side that the buttons act on.
#pragma once

#include "acquire/kit/dual/dual.h"

// The title, the graticules, "RIGHT" and "LEFT", and the buttons.
void dual_draw_screen(const Pair& pair, const ButtonRecord* buttons);

void dual_draw_gain_labels(const Pair& pair);
void dual_blit_strips(const Pair& pair);

// Live: selects those of these sides that aren't kept, or else whichever is still live.
void dual_update_side(Pair& pair, Sides wanted);

// In a review: selects those of these sides that aren't deleted.
void dual_review_side(Pair& pair, Sides wanted);

// The Side button: BOTH, RIGHT, LEFT.
void dual_next_live_side(Pair& pair);
void dual_next_review_side(Pair& pair);
