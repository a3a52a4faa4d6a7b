#pragma once
// How a pooled object hands itself back to the owner that gave it out, without knowing which pool
// it came from: the owner finds the right pool and returns the object to it.
namespace Services::Pooling {

template <typename T>
class IFactoryStorage {
public:
    virtual ~IFactoryStorage() = default;
    virtual void ReturnToStorage(T& hero) = 0;
};

}  // namespace Services::Pooling
