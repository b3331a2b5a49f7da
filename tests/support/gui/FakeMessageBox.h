#pragma once

#include "platform/gui/MessageBox.h"

#include <QString>
#include <deque>
#include <vector>

// A message box that never blocks: it records every box it was asked to show and answers from a queue the
// test fills. With the queue empty it answers Ok to an Ok box and No to a Yes/No box (the default button).
class FakeMessageBox : public platform::MessageBox {
public:
    struct Box {
        QWidget* owner = nullptr; // compared by identity only, never dereferenced
        QString text;
        QString caption;
        Buttons buttons = Buttons::Ok;
    };

    Answer Show(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) override;

    // Queues the answer for the next box.
    void AnswerNext(Answer answer) { answers_.push_back(answer); }

    const std::vector<Box>& Boxes() const { return boxes_; }
    const Box& Last() const { return boxes_.back(); }
    void Clear() {
        boxes_.clear();
        answers_.clear();
    }

private:
    std::vector<Box> boxes_;
    std::deque<Answer> answers_;
};
