/*
 * Turns the class models of one folder into the text of a C++ source file that registers them when
 * the program starts. Write hands each model to Writer, which appends one MakeType function per
 * model to its main stream and gathers patch sites with their thunks in a second stream. Within a
 * class the sites come first, because the method entries written afterwards refer to them by
 * number. Write then joins the streams, sites ahead of the functions that take their addresses,
 * and closes with a Registrar object that calls every MakeType function.
 */
#include "table_writer.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace reflect_tool {
namespace {

// Makes a C++ string literal: a"b becomes "a\"b". Only quotes and backslashes are escaped, so the
// text must not contain line breaks.
std::string Quote(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    return result + "\"";
}

const char* AccessCode(Access access) {
    switch (access) {
    case Access::Private:
        return "engine::Access::Private";
    case Access::Protected:
        return "engine::Access::Protected";
    default:
        return "engine::Access::Public";
    }
}

// Passing the spelling through a template lets any type stand directly before a parameter name. A
// function pointer such as int (*)(int) could not be followed by a0 as it is, but Id<int (*)(int)>
// a0 is a valid parameter.
std::string Id(const TypeModel& type) {
    return "engine::reflect_detail::Id<" + type.code + ">";
}

// Tells whether the result and every parameter can pass through a Value. A void result is accepted
// even when its model is marked unusable, since nothing has to be carried back.
bool Usable(const MethodModel& method) {
    if (!method.result.usable && method.result.code != "void")
        return false;
    for (const ParamModel& param : method.params) {
        if (!param.type.usable)
            return false;
    }
    return true;
}

// Callers pass values: a parameter that no value can become leaves the method without an invoker.
bool Invokable(const MethodModel& method) {
    return Usable(method) && std::all_of(method.params.begin(), method.params.end(),
                                         [](const ParamModel& param) { return param.type.fromValue; });
}

// A method can take a patch when it is compiled out of line in a patchable class and its entry can
// be named: not inline, not pure, and one entry point.
bool Patchable(const ClassModel& type, const MethodModel& method) {
    // The emptiness test must come before front(), which is undefined on an empty vector.
    // MethodSite and ConstructorEntry call front() without a test of their own and rely on this
    // one.
    return type.patchable && !method.definedInHeader && !method.isPure && !method.isImplicit &&
           !method.manglings.empty() && !method.manglings.front().empty() && Usable(method);
}

// The entry a constructor patch goes into: the base-object constructor, which the complete-object
// one shares when the class has no virtual bases.
std::string ConstructorEntry(const MethodModel& method) {
    // In the Itanium C++ ABI a constructor has a C1 symbol for complete objects and a C2 symbol
    // for base objects. Given _ZN3FooC1Ev and _ZN3FooC2Ev, the loop returns the second; with no
    // match the first mangling is used.
    for (const std::string& mangling : method.manglings) {
        if (mangling.find("C2") != std::string::npos)
            return mangling;
    }
    return method.manglings.front();
}

// With virtual bases the complete-object constructor is code of its own, which a patch of the
// base-object one would miss: such a constructor is not patchable.
std::string SharedEntry(const MethodModel& method) {
    // The result is appended to a boolean expression, so every part starts with &&. Manglings A
    // and B give one comparison of their addresses, and a single mangling gives an empty string.
    // The comparison is left to the generated program, since the addresses are not known here.
    std::string condition;
    for (std::size_t i = 1; i < method.manglings.size(); ++i)
        condition +=
            " && static_cast<void*>(" + method.manglings[0] + ") == static_cast<void*>(" + method.manglings[i] + ")";
    return condition;
}

// Collects the generated text of one folder. One instance must serve all its classes, because the
// site counter and the set of declared symbols run across them.
class Writer {
public:
    std::ostringstream out;

    // Writes the function that builds a class's entry, with its bases, fields, methods and
    // constructors. The index becomes part of the function's name and must be the one Write uses
    // in the Registrar.
    void Class(const ClassModel& type, int index) {
        const std::string cls = "::" + type.fullName;
        // Each slot holds the site number of the method or constructor at the same position, and
        // -1 means that it has no site. With three methods of which only the second is patchable,
        // the first class written gets -1, 0, -1.
        std::vector<int> sites(type.methods.size(), -1), ctorSites(type.constructors.size(), -1);
        for (std::size_t m = 0; m < type.methods.size(); ++m) {
            if (Patchable(type, type.methods[m]))
                sites[m] = MethodSite(type, type.methods[m]);
        }
        for (std::size_t m = 0; m < type.constructors.size(); ++m) {
            if (Patchable(type, type.constructors[m]))
                ctorSites[m] = ConstructorSite(type, type.constructors[m]);
        }

        out << "engine::TypeInfo MakeType" << index << "() {\n";
        out << "    using C = " << cls << ";\n";
        out << "    engine::TypeInfo t;\n";
        out << "    t.name = " << Quote(type.name) << ";\n";
        out << "    t.fullName = " << Quote(type.fullName) << ";\n";
        out << "    t.type = typeid(C);\n";
        out << "    t.isAbstract = " << (type.isAbstract ? "true" : "false") << ";\n";
        out << "    t.patchable = " << (type.patchable ? "true" : "false") << ";\n";
        out << "    t.ops = &engine::ReflectOps<C>::kOps;\n";
        out << "    t.addComponent = engine::ComponentAdder<C>();\n";
        // The void pointer is cast to C before it is cast to the base, so that the compiler
        // applies the base's offset. A direct cast from void* would give a wrong address for a
        // base that does not lie at the start of the object.
        for (const BaseModel& base : type.bases) {
            out << "    t.bases.push_back({" << Quote(base.code) << ", typeid(::" << base.code
                << "), [](void* o) -> void* { return static_cast<::" << base.code << "*>(static_cast<C*>(o)); }});\n";
        }
        for (const FieldModel& field : type.fields)
            Field(field);
        for (std::size_t m = 0; m < type.methods.size(); ++m)
            Method(type, type.methods[m], "t.methods", sites[m]);
        for (std::size_t m = 0; m < type.constructors.size(); ++m)
            Method(type, type.constructors[m], "t.constructors", ctorSites[m]);
        out << "    return t;\n}\n\n";
    }

    // A namespace's functions, as the static methods of an entry that has no C++ type.
    void Namespace(const ClassModel& type, int index) {
        out << "engine::TypeInfo MakeType" << index << "() {\n";
        out << "    engine::TypeInfo t;\n";
        out << "    t.kind = engine::TypeInfo::Kind::Namespace;\n";
        out << "    t.name = " << Quote(type.name) << ";\n";
        out << "    t.fullName = " << Quote(type.fullName) << ";\n";
        // Functions of a namespace get no patch sites, hence -1.
        for (const MethodModel& method : type.methods)
            Method(type, method, "t.methods", -1);
        out << "    return t;\n}\n\n";
    }

    // The generated function does more than fill an entry: calling it also registers the
    // enumeration with EnumTypes.
    void Enum(const ClassModel& type, int index) {
        out << "engine::TypeInfo MakeType" << index << "() {\n";
        out << "    engine::TypeInfo t;\n";
        out << "    t.kind = engine::TypeInfo::Kind::Enum;\n";
        out << "    t.name = " << Quote(type.name) << ";\n";
        out << "    t.fullName = " << Quote(type.fullName) << ";\n";
        out << "    t.type = typeid(::" << type.fullName << ");\n";
        out << "    t.isFlags = " << (type.isFlags ? "true" : "false") << ";\n";
        for (const EnumeratorModel& enumerator : type.enumerators)
            out << "    t.enumerators.push_back({" << Quote(enumerator.name) << ", " << enumerator.value << "});\n";
        // Values name their enumerations' members through the engine's enumeration registry.
        out << "    std::vector<std::pair<std::string, std::int64_t>> members;\n";
        // The pairs are copied out of t.enumerators because the vector is moved into Register,
        // while t still needs its own list when it is returned.
        out << "    for (const engine::EnumeratorInfo& e : t.enumerators)\n        members.emplace_back(e.name, "
               "e.value);\n";
        out << "    engine::EnumTypes::Register<::" << type.fullName << ">(t.name, std::move(members), t.isFlags);\n";
        out << "    return t;\n}\n\n";
    }

    // Symbol declarations, thunks and site definitions. Write places this text before that of out,
    // where the MakeType functions use &site0, &site1 and so on.
    std::ostringstream sites;
    // Manglings that already have a declaration in sites.
    std::set<std::string> symbols;

private:
    // Methods and constructors of all classes draw from this one counter, so the names siteN,
    // ThunkN and OriginalN cannot collide within a table.
    int _siteCount = 0;

    // Declares a compiled function by its mangled name, once per table. As a char array its bare
    // name decays to the symbol's address, so the site initializers and SharedEntry need no
    // function type to use it.
    void Symbol(const std::string& mangling) {
        if (symbols.insert(mangling).second)
            sites << "extern \"C\" char " << mangling << "[];\n";
    }

    // The thunk has the method's own calling convention: the object pointer first, then the arguments.
    std::string ThunkParams(const std::string& self, const MethodModel& method, bool withSelf) {
        // For a const method of ::Zarn::A with one int parameter this gives "const ::Zarn::A*
        // self, engine::reflect_detail::Id<int> a0". Without self the first parameter gets no
        // leading comma.
        std::string params;
        if (withSelf)
            params = self + "* self";
        for (std::size_t i = 0; i < method.params.size(); ++i) {
            if (!params.empty())
                params += ", ";
            params += Id(method.params[i].type) + " a" + std::to_string(i);
        }
        return params;
    }

    // Wraps the thunk's parameters as values, in the order and under the names that ThunkParams
    // gave them. The array that receives them is sized separately, as the parameter count plus one
    // for self, and the two must agree.
    std::string ValueArgs(const MethodModel& method, bool withSelf) {
        std::string args = withSelf ? "engine::Value(engine::BorrowAs(self))" : "";
        for (std::size_t i = 0; i < method.params.size(); ++i) {
            if (!args.empty())
                args += ", ";
            args += "engine::ToValue(a" + std::to_string(i) + ")";
        }
        return args;
    }

    // Every type brings its own leading comma, because the list follows the result type inside
    // kPatchable<...>. A method without parameters adds nothing.
    std::string ParamTypes(const MethodModel& method) {
        std::string types;
        for (const ParamModel& param : method.params)
            types += ", " + Id(param.type);
        return types;
    }

    // Turns the values in span a back into typed arguments, each with a leading comma. The
    // parameter first is the span index of the first argument: 1 when a[0] holds the object, 0 for
    // a static method. Two parameters with first = 1 read a[1] and a[2].
    std::string OriginalArgs(const MethodModel& method, std::size_t first) {
        std::string args;
        for (std::size_t i = 0; i < method.params.size(); ++i)
            args += ", engine::reflect_detail::Arg<" + Id(method.params[i].type) + ">(a, " + std::to_string(i + first) +
                    ")";
        return args;
    }

    // Writes a method's site and returns its number. The thunk packs its arguments into values and
    // runs the site; the Original function goes the other way, unpacking values to call the site's
    // Body. Call it only for methods that pass Patchable.
    int MethodSite(const ClassModel& type, const MethodModel& method) {
        const int n = _siteCount++;
        const std::string cls = "::" + type.fullName;
        const std::string self = method.isConst ? "const " + cls : cls;
        const std::string result = Id(method.result);
        const bool withSelf = !method.isStatic;
        const std::string site = "site" + std::to_string(n);
        Symbol(method.manglings.front());
        // Every folder numbers its sites from 0, so they stay private to the folder's table.
        sites << "namespace { extern engine::PatchSite " << site << "; }\n";
        // The thunk uses the site and the site's initializer takes the thunk's address, so the
        // extern declaration above has to come first and the definition last.
        sites << "static " << result << " Thunk" << n << "(" << ThunkParams(self, method, withSelf) << ") {\n";
        sites << "    const std::array<engine::Value, " << method.params.size() + (withSelf ? 1 : 0) << "> args{"
              << ValueArgs(method, withSelf) << "};\n";
        sites << "    return engine::reflect_detail::PatchResult<" << result << ">(" << site << ".Run(args));\n}\n";
        sites << "static engine::Value Original" << n << "(std::span<const engine::Value> a) {\n";
        sites << "    engine::reflect_detail::CheckArgCount(a, " << method.params.size() + (withSelf ? 1 : 0) << ", "
              << Quote(type.fullName + "::" + method.name) << ");\n";
        // These types must match ThunkParams one for one, object pointer first, because Body is
        // called through a plain function pointer built from them.
        std::string fnParams = withSelf ? self + "*" : "";
        for (const ParamModel& param : method.params)
            fnParams += (fnParams.empty() ? "" : ", ") + Id(param.type);
        sites << "    auto fn = reinterpret_cast<" << result << " (*)(" << fnParams << ")>(" << site << ".Body());\n";
        std::string call = withSelf ? "fn(engine::FromValue<" + self + "*>(a[0])" : "fn(";
        std::string args = OriginalArgs(method, withSelf ? 1 : 0);
        // A static method has no object argument before the list, so the leading comma and space
        // are dropped. The emptiness test is needed because substr(2) throws on an empty string.
        if (!withSelf && !args.empty())
            args = args.substr(2);
        // The lambda spells out its return type because a deduced one would drop a reference from
        // the result. Returning the call also compiles when the result is void.
        sites << "    return engine::reflect_detail::Ret<" << result << ">([&]() -> " << result << " { return " << call
              << args << "); });\n}\n";
        // The last two initializers set a method site apart from a constructor site: here they are
        // false and the Original function, there true and nullptr.
        sites << "namespace { engine::PatchSite " << site << "{" << Quote(method.manglings.front()) << ", "
              << method.manglings.front() << ", reinterpret_cast<void*>(&Thunk" << n
              << "), engine::reflect_detail::kPatchable<" << result << ParamTypes(method) << ">, false, &Original" << n
              << "}; }\n\n";
        return n;
    }

    // Writes a constructor's site and returns its number. Unlike a method's thunk, this one calls
    // Body itself and then RunAfterConstructor, so what runs there finds the object already
    // constructed. No Original function is written.
    int ConstructorSite(const ClassModel& type, const MethodModel& method) {
        const int n = _siteCount++;
        const std::string cls = "::" + type.fullName;
        const std::string site = "site" + std::to_string(n);
        const std::string entry = ConstructorEntry(method);
        // SharedEntry names every mangling in its comparisons, not just the chosen entry, so each
        // of them needs a declaration.
        for (const std::string& mangling : method.manglings)
            Symbol(mangling);
        std::string fnParams = cls + "*";
        std::string forward = "self";
        for (std::size_t i = 0; i < method.params.size(); ++i) {
            fnParams += ", " + Id(method.params[i].type);
            forward += ", std::forward<" + Id(method.params[i].type) + ">(a" + std::to_string(i) + ")";
        }
        sites << "namespace { extern engine::PatchSite " << site << "; }\n";
        sites << "static void Thunk" << n << "(" << ThunkParams(cls, method, true) << ") {\n";
        sites << "    reinterpret_cast<void (*)(" << fnParams << ")>(" << site << ".Body())(" << forward << ");\n";
        sites << "    const std::array<engine::Value, " << method.params.size() + 1 << "> args{"
              << ValueArgs(method, true) << "};\n";
        sites << "    " << site << ".RunAfterConstructor(args);\n}\n";
        // SharedEntry extends the kPatchable flag, so with several manglings the flag holds only
        // when all of them have the same address.
        sites << "namespace { engine::PatchSite " << site << "{" << Quote(entry) << ", " << entry
              << ", reinterpret_cast<void*>(&Thunk" << n << "), engine::reflect_detail::kPatchable<void"
              << ParamTypes(method) << ">" << SharedEntry(method) << ", true, nullptr}; }\n\n";
        return n;
    }

    // Writes one designated initializer. C++20 requires designators in the order the members are
    // declared, so a new one cannot be added at an arbitrary place. An accessor the field does not
    // support is left out and keeps its default.
    void Field(const FieldModel& field) {
        out << "    t.fields.push_back({.name = " << Quote(field.name) << ", .typeName = " << Quote(field.type.display)
            << ", .type = typeid(" << field.type.code << "), .access = " << AccessCode(field.access)
            << ", .isStatic = " << (field.isStatic ? "true" : "false");
        // A static field is reached through the class and ignores o; any other is reached through
        // o, which must point to a C.
        const std::string place = field.isStatic ? "C::" + field.name : "static_cast<C*>(o)->" + field.name;
        // The address goes through const void* first, so that the same text compiles for const and
        // non-const fields.
        if (field.addressable) {
            out << ",\n        .address = [](void* o) -> void* { return const_cast<void*>(static_cast<const void*>(&"
                << place << ")); }";
        }
        if (field.type.usable)
            out << ",\n        .get = [](void* o) { return engine::ToValue(" << place << "); }";
        if (field.writable)
            out << ",\n        .set = [](void* o, const engine::Value& v) { engine::reflect_detail::SetField(" << place
                << ", v); }";
        if (field.isDeprecated)
            out << ",\n        .isDeprecated = true";
        out << "});\n";
    }

    // Appends one entry to the list named by the argument, t.methods or t.constructors. A negative
    // site leaves m.patch unset.
    void Method(const ClassModel& type, const MethodModel& method, const char* list, int site) {
        // The generated braces give every method a scope of its own, so each block can declare its
        // own m.
        out << "    {\n        engine::MethodInfo m;\n";
        out << "        m.name = " << Quote(method.name) << ";\n";
        out << "        m.returnType = " << Quote(method.result.display) << ";\n";
        for (const ParamModel& param : method.params)
            out << "        m.params.push_back({" << Quote(param.name) << ", " << Quote(param.type.display) << "});\n";
        out << "        m.access = " << AccessCode(method.access) << ";\n";
        out << "        m.isStatic = " << (method.isStatic ? "true" : "false") << ";\n";
        out << "        m.isVirtual = " << (method.isVirtual ? "true" : "false") << ";\n";
        out << "        m.isConst = " << (method.isConst ? "true" : "false") << ";\n";
        out << "        m.isConstructor = " << (method.isConstructor ? "true" : "false") << ";\n";
        if (method.isDeprecated)
            out << "        m.isDeprecated = true;\n";
        // An abstract class cannot be instantiated, so its constructors are listed without an
        // invoker.
        if (Invokable(method) && !(method.isConstructor && type.isAbstract))
            Invoker(type, method);
        if (site >= 0)
            out << "        m.patch = &site" << site << ";\n";
        out << "        " << list << ".push_back(std::move(m));\n    }\n";
    }

    // Writes the lambda that calls the method with values, in one of three forms: constructor,
    // static or instance. Method calls it only after Invokable has accepted every parameter.
    void Invoker(const ClassModel& type, const MethodModel& method) {
        const std::string cls = "::" + type.fullName;
        std::string args;
        // Indexes start at 0 here, unlike in OriginalArgs for instance methods, because the object
        // arrives separately in o.
        for (std::size_t i = 0; i < method.params.size(); ++i)
            args += std::string(i ? ", " : "") + "engine::reflect_detail::Arg<" + Id(method.params[i].type) + ">(a, " +
                    std::to_string(i) + ")";
        out << "        m.invoke = [](void* o, std::span<const engine::Value> a, bool exact) -> engine::Value {\n";
        out << "            engine::reflect_detail::CheckArgCount(a, " << method.params.size() << ", "
            << Quote(type.fullName + "::" + method.name) << ");\n";
        if (method.isConstructor) {
            out << "            (void)o;\n            (void)exact;\n";
            out << "            return engine::reflect_detail::Construct<" << cls << ">(" << args << ");\n";
        } else if (method.isStatic) {
            // The qualified call also serves the functions of a namespace: ::Zarn::Math followed
            // by ::Lerp names a free function just as it would a static method.
            const std::string result = Id(method.result);
            out << "            (void)o;\n            (void)exact;\n";
            out << "            return engine::reflect_detail::Ret<" << result << ">([&]() -> " << result
                << " { return " << cls << "::" << method.name << "(" << args << "); });\n";
        } else {
            const std::string result = Id(method.result);
            const std::string self = method.isConst ? "const " + cls : cls;
            // A cast from void* adjusts nothing, so o must be the address of the C object itself
            // and not of one of its bases.
            out << "            auto* s = static_cast<" << self << "*>(o);\n";
            // A call qualified with the class name skips virtual dispatch, so with exact set this
            // class's own body runs even when the object overrides it. Pure methods are left out
            // because they need not have a body.
            if (method.isVirtual && !method.isPure)
                out << "            if (exact)\n                return engine::reflect_detail::Ret<" << result
                    << ">([&]() -> " << result << " { return s->" << type.fullName << "::" << method.name << "(" << args
                    << "); });\n";
            else
                out << "            (void)exact;\n";
            out << "            return engine::reflect_detail::Ret<" << result << ">([&]() -> " << result
                << " { return s->" << method.name << "(" << args << "); });\n";
        }
        out << "        };\n";
    }
};

} // namespace

// Returns the whole source file as text and writes nothing to disk. The position of a model in
// classes numbers its MakeType function, so both loops must walk the same list in the same order.
std::string TableWriter::Write(const std::vector<ClassModel>& classes, const std::vector<std::string>& includes,
                               const std::string& prelude, const std::string& anchor) {
    Writer writer;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (classes[i].isEnum)
            writer.Enum(classes[i], static_cast<int>(i));
        else if (classes[i].isNamespace)
            writer.Namespace(classes[i], static_cast<int>(i));
        else
            writer.Class(classes[i], static_cast<int>(i));
    }

    // The prelude is included before everything else when there is one.
    std::ostringstream file;
    file << "// Generated by tools/reflect from the headers below; edits are overwritten.\n";
    if (!prelude.empty())
        file << "#include \"" << prelude << "\"\n";
    file << "#include \"engine/reflect/generated.h\"\n";
    file << "#include \"engine/scene/component_adder.h\"\n";
    // The tables list deprecated members too, so that dumps can skip them by their mark.
    file << "#pragma clang diagnostic ignored \"-Wdeprecated-declarations\"\n";
    for (const std::string& include : includes)
        file << "#include \"" << include << "\"\n";
    // Every folder numbers its patch sites from 0, so they must stay private to the folder's table.
    file << "\nnamespace {\n\n" << writer.sites.str() << "} // namespace\n";
    // Objects of one translation unit are initialized in the order of their definitions, so the
    // sites above are set up before the registrar below runs.
    file << "\nnamespace {\n\n" << writer.out.str();
    // The constructor of this namespace-scope object does the registering, so it happens during
    // static initialization without a call from elsewhere.
    file << "struct Registrar {\n    Registrar() {\n";
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // A function-local static lives until the program ends, so the entry outlasts the
        // constructor that registers it.
        file << "        static engine::TypeInfo type" << i << " = MakeType" << i << "();\n";
        file << "        engine::Reflection::Register(type" << i << ");\n";
    }
    file << "    }\n} registrar;\n\n} // namespace\n\n";
    // This stands outside the unnamed namespaces and has external linkage despite const, so other
    // code can refer to it. Such a reference makes a linker take this object file from a static
    // library, and the registrar with it. The name must be a valid identifier, and unique among
    // the tables linked together.
    file << "extern \"C\" const int " << anchor << " = 0;\n";
    return file.str();
}

} // namespace reflect_tool
