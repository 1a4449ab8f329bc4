#include "platform/OneInstance.h"

namespace OneInstance {

InstanceNotifier& InstanceNotifier::get() {
    static InstanceNotifier notifier;
    return notifier;
}

} // namespace OneInstance
