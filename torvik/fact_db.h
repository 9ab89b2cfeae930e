// What a consultation has learnt so far: the user's answers about conditions
// (`yes`, `no`) and the mark that the overview has been shown (`dummy`).
// Facts stay when the search backs up; only `clear` and `erase` remove them.
#pragma once

#include "platform/facts.h"
#include "torvik/knowledge_base.h"

namespace torvik {

class FactDb {
 public:
  struct dummy_fact {};
  // Matches the answer facts about one condition.
  struct about {
    cond_number n;
    bool operator()(cond_number fact) const { return fact == n; }
  };

  void add_yes(cond_number n) { yes_.append(n); }
  void add_no(cond_number n) { no_.append(n); }
  void add_dummy() { dummy_.append(dummy_fact{}); }

  bool test_yes(cond_number n) const { return yes_.exists(about{n}); }
  bool test_no(cond_number n) const { return no_.exists(about{n}); }
  bool test_dummy() const { return !dummy_.empty(); }

  // The facts of each kind, oldest first; a scan of one resumes after the
  // fact it found, as a test asked for a further solution does.
  const platform::FactChain<dummy_fact>& dummy_facts() const { return dummy_; }
  const platform::FactChain<cond_number>& yes_facts() const { return yes_; }
  const platform::FactChain<cond_number>& no_facts() const { return no_; }

  // Forgets the answers; the overview mark stays.
  void clear() {
    yes_.remove_all();
    no_.remove_all();
  }
  // Forgets everything.
  void erase() {
    dummy_.remove_all();
    clear();
  }

 private:
  platform::FactChain<dummy_fact> dummy_;
  platform::FactChain<cond_number> yes_;
  platform::FactChain<cond_number> no_;
};

// The process's one fact database.
FactDb& fact_db();

}  // namespace torvik
