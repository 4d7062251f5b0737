#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace qrx {

/// Takes a committed transaction back and repeats it, each time in a transaction of its own.
class undo_implementer {
public:
    virtual ~undo_implementer() = default;

    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual bool is_valid() const = 0;
};

/// A shared undo_implementer, never null.
class undo_object {
public:
    explicit undo_object(std::shared_ptr<undo_implementer> implementer)
        : implementer_(std::move(implementer)) {
        if (!implementer_) {
            throw std::logic_error("Cannot create an undo_object with a null implementer.");
        }
    }

    undo_implementer& operator*() const noexcept { return *implementer_; }
    undo_implementer* operator->() const noexcept { return implementer_.get(); }

private:
    std::shared_ptr<undo_implementer> implementer_;
};

}  // namespace qrx
