/*
 * Turns suspect cards into rows of named columns, with the text converted from UTF-8, and the
 * witness statements into a string list.
 */
#include "puzzles/logic_view_model.h"

namespace snoopwick {
namespace {

// The size is passed because a string_view need not end in a null character.
QVariant text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

LogicViewModel::LogicViewModel(LogicPuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent),
      play_(std::move(puzzle)),
      suspects_(
          {
              {"name", [](const SuspectCard& c) { return text(c.suspect.name); }},
              {"emoji", [](const SuspectCard& c) { return text(c.suspect.emoji); }},
              {"hat", [](const SuspectCard& c) { return QVariant(c.suspect.hat); }},
              {"holding",
               [](const SuspectCard& c) {
                   // The pieces become std::string first, so that + can join them; the temporary
                   // lives until text() has copied it into a QString.
                   return text("holding " + std::string(c.suspect.item.emoji) + " " +
                               std::string(c.suspect.item.name));
               }},
              {"ruledOut", [](const SuspectCard& c) { return QVariant(c.ruledOut); }},
              {"correct", [](const SuspectCard& c) { return QVariant(c.correct); }},
              {"tappable", [](const SuspectCard& c) { return QVariant(c.tappable); }},
              {"spokenLabel", [](const SuspectCard& c) { return text(c.label); }},
          },
          [](const SuspectCard&, int index) { return index; }) {
    refresh();
}

// Builds a new list at each read, in the play's order.
QStringList LogicViewModel::statements() const {
    QStringList lines;
    for (const std::string& line : play_.statements()) lines.append(QString::fromStdString(line));
    return lines;
}

}  // namespace snoopwick
