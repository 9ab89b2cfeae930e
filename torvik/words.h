// A request cut into lower-case words, each word made a symbol, so that it
// can be compared with the knowledge base by identity.
#pragma once

#include <utility>
#include <vector>

#include "platform/text.h"
#include "torvik/knowledge_base.h"

namespace torvik {

using word_list = std::vector<category>;

// The first word (a new text) and the rest after it, delimiters included.
std::pair<platform::Text, platform::TextView> fronttoken_cyr(platform::TextView text);

// The words of a request, in order. A request that begins with a delimiter
// gets the empty word first; no other empty word arises.
word_list convers(platform::TextView request);

}  // namespace torvik
