// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One undoable edit of the main dialog: a value before and after, and how the
// dialog shows a value. Typing into one field is one edit until something
// else is done, so undo takes back the field's typing as a whole.
#include <functional>
#include <utility>

#include <QUndoCommand>

namespace maker {

template <typename Value>
class ChangeCommand : public QUndoCommand {
public:
    using Show = std::function<void(const Value&)>;

    // Consecutive edits with the same non-null mergeKey become one.
    ChangeCommand(const QString& text, Value before, Value after, Show show, const void* mergeKey = nullptr)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), show_(std::move(show)),
          mergeKey_(mergeKey)
    {
    }

    void undo() override { show_(before_); }
    void redo() override { show_(after_); }
    int id() const override { return mergeKey_ != nullptr ? kMerging : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = dynamic_cast<const ChangeCommand*>(other);
        if (next == nullptr || next->mergeKey_ != mergeKey_)
            return false;
        after_ = next->after_;
        return true;
    }

private:
    static constexpr int kMerging = 1;

    Value before_;
    Value after_;
    Show show_;
    const void* mergeKey_;
};

} // namespace maker
