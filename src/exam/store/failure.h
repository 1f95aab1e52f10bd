// How a step tells the screen that asked for it what went wrong.
#pragma once

#include <optional>
#include <string>

// The message for the operator; none when all went well.
using Failure = std::optional<std::string>;
