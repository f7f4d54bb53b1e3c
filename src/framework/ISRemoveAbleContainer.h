#pragma once

namespace Master {

// Something that holds subscriptions by owner: Remove drops every subscription of objKey.
class ISRemoveAbleContainer {
  public:
    virtual ~ISRemoveAbleContainer() = default;
    virtual void Remove(const void* objKey) = 0;
};

}  // namespace Master
