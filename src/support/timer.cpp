#include "support/timer.h"

#include <new>

#include "support/text/concat.h"
#include "support/timer_registry.h"

namespace nub {

struct timer::impl {
    dbl::cow_ptr<std::string> key;
    dbl::cow_ptr<std::string> display_name;
};

void timer::start(std::string_view name, std::string_view subject) {
    const dbl::cow_ptr<std::string> key(lmg_util::concat(name, subject));
    impl_ = std::make_shared<impl>(impl{key, key});
    timer_registry::instance().start(*impl_->key, impl_->display_name);
}

void timer::stop() noexcept {
    try {
        timer_registry::instance().stop(*impl_->key);
    } catch (const std::bad_alloc&) {
        // A lost sample is no reason to fail the work that was timed.
    }
}

}  // namespace nub
