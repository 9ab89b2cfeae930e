// The boxes a consultation shows, written out as the user sees them.
#pragma once

#include <vector>

#include "platform/boxes.h"
#include "platform/text.h"

namespace torvik_test {

using namespace platform::literals;
using platform::BoxKind;
using platform::BoxRecord;
using platform::Text;

// The last value is the text already standing in the field; sent back unchanged it holds no
// keyword and leads to the overview.
inline BoxRecord input_box() {
  return {BoxKind::GetStr, "Консультация"_t, "Введите Ваш запрос : "_t, {"OK", "Cancel"}, 0, "Текст Вашего запроса"_t};
}

// The blank before the question mark belongs to the text: condition 6 reads "Вопрос : длинные уши
// ?".
inline BoxRecord question(platform::TextView condition) {
  return {BoxKind::Ask, "Консультация"_t, Text("Вопрос : "_t) + Text(condition) + " ?", {"Да"_t, "Нет"_t}, 0, {}};
}

// The full stop follows the breed directly, as in "Рекомендуемая порода : колли.".
inline BoxRecord breed_note(platform::TextView breed) {
  return {BoxKind::Note, "Экспертное заключение : "_t, Text("Рекомендуемая порода : "_t) + Text(breed) + ".", {"OK"}, 0,
          {}};
}

// Shown both after Cancel and when no rule below the goal holds.
inline BoxRecord error_box() {
  return {BoxKind::Error, "Error", "Информация об интересующей Вас породе отсутствует в БЗ."_t, {"OK"}, 0, {}};
}

// The sentence is the caption and the topics are the text, quoted and without the list's brackets.
inline BoxRecord overview_box() {
  return {BoxKind::Note,
          "База знаний содержит информацию о типах пород собак : "_t,
          "\"короткошерстная\",\"длинношерстная\""_t,
          {"OK"},
          0,
          {}};
}

// The conditions as numbered in the questions.
inline const std::vector<Text>& condition_texts() {
  // The element at index i is condition i + 1. The texts are repeated here and not read from the
  // knowledge base, so a change there makes the tests fail.
  static const std::vector<Text> texts = {
      "короткошерстная порода"_t, "длинношерстная порода"_t, "рост меньше 22 дюймов"_t, "рост больше 30 дюймов"_t,
      "свисающий хвост"_t,        "длинные уши"_t,           "хороший характер"_t,      "вес более 100 фунтов"_t,
  };
  return texts;
}

}  // namespace torvik_test
