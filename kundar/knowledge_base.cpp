/*
 * Builds the two rule tables from the vocabulary texts, each once on its first call, and hands out
 * constant references. Their order carries meaning: the search takes the first breed whose tests
 * all hold, and features are asked from left to right.
 */
#include "kundar/knowledge_base.h"

#include "kundar/vocabulary.h"

namespace kundar {
namespace {

using platform::Symbol;
using platform::TextView;

Symbol sym(TextView text) { return Symbol::intern(text); }

// Features use a different subject text from the coat rules, and the answer memory compares both
// parts of a condition.
Condition feature(TextView attribute) { return {sym(text::has), sym(attribute)}; }

}  // namespace

const std::vector<CoatRule>& coat_rules() {
  static const std::vector<CoatRule> rules = {
      {sym(text::short_haired), {sym(text::dog_has), sym(text::short_coat)}},
      {sym(text::long_haired), {sym(text::dog_has), sym(text::long_coat)}},
  };
  return rules;
}

const std::vector<BreedRule>& breed_rules() {
  using namespace text;
  // Rules share features, and a remembered answer serves them all. After a yes to under_22_inches
  // and a no to drooping_tail, the bulldog rule fails and the hound rule goes straight on to
  // long_ears.
  static const std::vector<BreedRule> rules = {
      {sym(english_bulldog), sym(short_haired),
       {feature(under_22_inches), feature(drooping_tail), feature(good_temper)}},
      {sym(hound), sym(short_haired),
       {feature(under_22_inches), feature(long_ears), feature(good_temper)}},
      {sym(great_dane), sym(short_haired),
       {feature(drooping_tail), feature(long_ears), feature(good_temper), feature(over_100_pounds)}},
      {sym(american_foxterrier), sym(short_haired),
       {feature(over_30_inches), feature(long_ears), feature(good_temper)}},
      {sym(cocker_spaniel), sym(long_haired),
       {feature(under_22_inches), feature(drooping_tail), feature(long_ears), feature(good_temper)}},
      {sym(irish_setter), sym(long_haired),
       {feature(over_30_inches), feature(long_ears)}},
      {sym(collie), sym(long_haired),
       {feature(over_30_inches), feature(drooping_tail), feature(good_temper)}},
      {sym(st_bernard), sym(long_haired),
       {feature(drooping_tail), feature(good_temper), feature(over_100_pounds)}},
  };
  return rules;
}

}  // namespace kundar
