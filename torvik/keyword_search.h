// The goal of a consultation: the leftmost word of the request that the
// knowledge base knows. Without one, the overview lists what it can be asked.
#pragma once

#include <optional>

#include "platform/text.h"
#include "torvik/words.h"

namespace torvik {

// Whether the word is the category or the result of some rule.
bool keyword(category word);

// The leftmost keyword; without one, shows the overview and gives nothing.
std::optional<category> first_keyword_in_sentence(const word_list& words);

// Shows the topics of the knowledge base, then sets the overview mark.
void info();

// The text without its first and its last character; nothing when it has
// fewer than two.
std::optional<platform::Text> drop_first_and_last(platform::TextView text);

}  // namespace torvik
