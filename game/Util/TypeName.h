#pragma once
// The readable, namespace-qualified name of a type, for log lines that name a type.
#include <string>
#include <typeinfo>

namespace Util {

class TypeName {
public:
    static std::string Of(const std::type_info& type);

    template <typename T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace Util
