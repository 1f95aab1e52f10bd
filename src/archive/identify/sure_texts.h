// The texts that a protocol places on every page it makes, whatever the tests held.
#pragma once

#include "archive/identify/claims.h"
#include "archive/identify/protocol.h"

// Whether every record that places a text on every page has taken one. A page without such a text
// wasn't made from the protocol.
bool sure_texts_taken(const ProtocolRecords& protocol, const Claims& claims);
