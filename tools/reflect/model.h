#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the generator learns from a folder's headers: the classes and enumerations with their members,
// as the generated tables will spell them.
namespace reflect_tool {

enum class Access { Public, Protected, Private };

struct TypeModel {
    std::string code;      // canonical spelling, usable in generated code
    std::string display;   // as written in the header
    bool usable = true;    // complete enough for the generated code to pass it through a Value
    bool fromValue = true; // and a Value can be turned into it, so that a caller can pass one
};

struct ParamModel {
    std::string name;
    TypeModel type;
};

struct FieldModel {
    std::string name;
    TypeModel type;
    Access access = Access::Public;
    bool isStatic = false;
    bool writable = true;
    bool addressable = true;
    bool isDeprecated = false;
};

struct MethodModel {
    std::string name;
    TypeModel result;
    std::vector<ParamModel> params;
    Access access = Access::Public;
    bool isStatic = false;
    bool isVirtual = false;
    bool isPure = false;
    bool isConst = false;
    bool isConstructor = false;
    bool isImplicit = false; // a default constructor the compiler provides
    bool definedInHeader = false;
    bool isDeprecated = false;
    std::vector<std::string> manglings;
};

struct EnumeratorModel {
    std::string name;
    std::int64_t value = 0;
};

struct BaseModel {
    std::string code;
    Access access = Access::Public;
};

struct ClassModel {
    bool isEnum = false;
    bool isNamespace = false; // the free functions of one namespace, as static methods
    bool isFlags = false;     // an enumeration declared [[clang::flag_enum]]
    std::string name;
    std::string fullName; // Zarn::Outer::Inner
    bool isAbstract = false;
    bool patchable = false;
    std::vector<BaseModel> bases;
    std::vector<FieldModel> fields;
    std::vector<MethodModel> methods;
    std::vector<MethodModel> constructors;
    std::vector<EnumeratorModel> enumerators;
};

} // namespace reflect_tool
