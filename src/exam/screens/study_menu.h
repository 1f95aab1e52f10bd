// The tree of studies, one level at a time.
#pragma once

// The chosen protocol's number; -1 when the operator leaves or the menu file is corrupt.
int menu_choose_study();
