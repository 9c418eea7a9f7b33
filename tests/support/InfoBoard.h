#pragma once
// Transitional: boards answer their info nodes themselves (tests/models/support/Board.h).
#include "tests/models/support/Board.h"
namespace info_board {
template <class Applet>
using BasicInfoBoard = members::BasicValuesBoard<Applet>;
}  // namespace info_board
