// Whether a channel's title could have been expanded from a template.
#pragma once

#include "common/records/page_rules.h"

// `pattern` is one of the channel's two templates.
bool ident_title_test(std::string_view title, std::string_view pattern,
                      const ChannelLayout& channel);
