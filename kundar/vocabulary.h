// The fixed texts of kundar's knowledge: breeds, coat types and the two
// halves of every condition, as 1251 bytes.
#pragma once

#include "platform/text.h"

namespace kundar::text {
using namespace platform::literals;

// Breeds, in the order their rules are tried.
inline constexpr auto english_bulldog = "английский бульдог"_t;
inline constexpr auto hound = "гончая"_t;
inline constexpr auto great_dane = "датский дог"_t;
inline constexpr auto american_foxterrier = "американский фокстерьер"_t;
inline constexpr auto cocker_spaniel = "коккер-спаниэль"_t;
inline constexpr auto irish_setter = "ирландский сеттер"_t;
inline constexpr auto collie = "колли"_t;
inline constexpr auto st_bernard = "сенбернар"_t;

// Coat types.
inline constexpr auto short_haired = "короткошерстная"_t;
inline constexpr auto long_haired = "длинношерстная"_t;

// Subjects: the coat conditions are about the dog, the features about what it has.
inline constexpr auto dog_has = "собака имеет"_t;
inline constexpr auto has = "имеет"_t;

// Attributes of the coat conditions.
inline constexpr auto short_coat = "короткую шерсть"_t;
inline constexpr auto long_coat = "длинную шерсть"_t;

// Attributes of the feature conditions.
inline constexpr auto under_22_inches = "рост меньше 22 дюймов"_t;
inline constexpr auto over_30_inches = "рост больше 30 дюймов"_t;
inline constexpr auto drooping_tail = "свисающий хвост"_t;
inline constexpr auto long_ears = "длинные уши"_t;
inline constexpr auto good_temper = "хороший характер"_t;
inline constexpr auto over_100_pounds = "вес более 100 фунтов"_t;

}  // namespace kundar::text
