/*
 * Holds the process's one fact database, built on the first call and shared by every caller.
 */
#include "torvik/fact_db.h"

namespace torvik {

FactDb& fact_db() {
  static FactDb db;
  return db;
}

}  // namespace torvik
