#include "kundar/answer_memory.h"

namespace kundar {

using platform::Symbol;

FactDb fact_db;

namespace {

auto is_condition(Symbol subject, Symbol attribute) {
  return [=](const Condition& fact) { return fact.subject == subject && fact.attribute == attribute; };
}

}  // namespace

bool xpositive(Symbol subject, Symbol attribute) {
  return fact_db.xpositive.exists(is_condition(subject, attribute));
}

bool xnegative(Symbol subject, Symbol attribute) {
  return fact_db.xnegative.exists(is_condition(subject, attribute));
}

bool negative(Symbol subject, Symbol attribute) { return xnegative(subject, attribute); }

bool remember(Symbol subject, Symbol attribute, int answer_code) {
  switch (answer_code) {
    case 1:
      fact_db.xpositive.append({subject, attribute});
      return true;
    case 2:
      fact_db.xnegative.append({subject, attribute});
      return false;
    default:
      return false;
  }
}

void clear() {
  fact_db.xpositive.remove_all();
  fact_db.xnegative.remove_all();
}

}  // namespace kundar
