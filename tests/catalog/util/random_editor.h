#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "catalog/store/connection_handle.h"
#include "plain_catalog.h"

namespace fixtures {

/// Random choices that are the same for one seed everywhere, which the standard distributions are not.
class dice {
public:
    explicit dice(unsigned seed) : engine_(seed) {}

    std::size_t below(std::size_t limit) { return engine_() % limit; }
    bool one_in(std::size_t chances) { return below(chances) == 0; }

    /// Up to `count` of the ids, in random order.
    std::vector<long> draw(std::vector<long> pool, std::size_t count);

private:
    std::mt19937 engine_;
};

/// A catalog with an open transaction, and its model.
struct editor {
    kest::connection_handle handle;
    plain_catalog& model;
    dice& chance;
};

/// One kind of operation. Running it chooses the arguments and applies them to the catalog and the model
/// alike; it does nothing when there is nothing to choose. It returns false after a refusal that the model
/// foresaw, upon which the transaction must be rolled back.
struct random_edit {
    std::string_view name;
    bool (*run)(const editor&);
};

const std::vector<random_edit>& random_edits();

}  // namespace fixtures
