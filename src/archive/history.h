// Update History: a new exam starts with the patient and the notes of an archived report.
#pragma once

#include "archive/result.h"
#include "common/records/setup_block.h"

// The exam exists already, and follows the protocol of this file name.
KeeperResult history_carry_over(const SetupBlock& setup, int exam, std::string_view archived_path,
                                std::string_view protocol_name);
