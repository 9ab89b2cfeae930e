#include "torvik/words.h"

#include "torvik/case_folding.h"
#include "torvik/word_boundaries.h"

namespace torvik {

std::pair<platform::Text, platform::TextView> fronttoken_cyr(platform::TextView text) {
  const auto length = static_cast<std::size_t>(symbol_counter(text));
  // The count never exceeds the text's length, so the split always succeeds.
  auto split = platform::split_front(text, length);
  return {std::move(split->first), split->second};
}

word_list convers(platform::TextView request) {
  word_list words;
  platform::TextView rest = request;
  while (!rest.empty()) {
    auto [word, after] = fronttoken_cyr(rest);
    words.push_back(platform::Symbol::intern(upper_lower_cyr(word)));
    rest = del_front_space(after);
  }
  return words;
}

}  // namespace torvik
