/*
 * Parses a set of C++ headers with libclang and turns their namespace functions, enums and classes
 * into plain models. Scan builds one in-memory source that includes the headers, rejects it on any
 * error, and hands the syntax tree to a Visitor. The Visitor walks namespaces, keeps declarations
 * located in the requested headers, and fills one ClassModel at a time through its _current
 * pointer. Bases that are template specializations are followed further, with template parameters
 * replaced by the concrete arguments. Cursors and types belong to the translation unit, so the
 * walk must finish before Scan disposes of it.
 */
#include "header_scanner.h"

#include <clang-c/Index.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

namespace reflect_tool {
namespace {

// A class whose doc comment carries this tag is patchable wherever it lives.
constexpr const char* kPatchableTag = "@patchable";

// Takes over the CXString and disposes of it after copying, so a caller must not use or dispose of
// the argument again. A null string becomes an empty one.
std::string Text(CXString text) {
    const char* chars = clang_getCString(text);
    std::string result = chars != nullptr ? chars : "";
    clang_disposeString(text);
    return result;
}

std::string Spelling(CXCursor cursor) {
    return Text(clang_getCursorSpelling(cursor));
}

// Anything that is neither private nor protected counts as public, including a cursor for which
// libclang reports no access specifier.
Access AccessOf(CXCursor cursor) {
    switch (clang_getCXXAccessSpecifier(cursor)) {
    case CX_CXXPrivate:
        return Access::Private;
    case CX_CXXProtected:
        return Access::Protected;
    default:
        return Access::Public;
    }
}

// Decides whether generated code would lack a definition it needs. For a template specialization
// the answer comes from its arguments, looked at recursively and through pointers: a std::vector
// of pointers to a class that is only declared counts as incomplete, though a bare pointer passed
// in directly does not.
bool IsIncomplete(CXType type) {
    type = clang_getCanonicalType(type);
    // A template specialization that only a signature names is not instantiated yet, but the
    // generated code instantiates it: it is as complete as what it holds.
    if (const int count = clang_Type_getNumTemplateArguments(type); count > 0) {
        for (int i = 0; i < count; ++i) {
            CXType argument =
                clang_getCanonicalType(clang_Type_getTemplateArgumentAsType(type, static_cast<unsigned>(i)));
            while (argument.kind == CXType_Pointer || argument.kind == CXType_LValueReference)
                argument = clang_getCanonicalType(clang_getPointeeType(argument));
            // A non-type argument, such as the 4 in std::array<int, 4>, comes back as an invalid
            // type and has no completeness to check.
            if (argument.kind != CXType_Invalid && IsIncomplete(argument))
                return true;
        }
        return false;
    }
    if (type.kind == CXType_Record || type.kind == CXType_Elaborated)
        return clang_Type_getSizeOf(type) == CXTypeLayoutError_Incomplete;
    return false;
}

// Spellings the generated code cannot name (lambdas, unnamed types) and class types it cannot look
// into (declared but not defined here) make a member one the tables list but cannot pass values through.
TypeModel MakeType(CXType type) {
    TypeModel model;
    // The display text keeps the spelling used in the header, while the code text is canonical,
    // with aliases resolved, so that two spellings of one type compare equal.
    model.display = Text(clang_getTypeSpelling(type));
    CXType canonical = clang_getCanonicalType(type);
    model.code = Text(clang_getTypeSpelling(canonical));
    for (const char* unnamed : {"(lambda", "(unnamed", "(anonymous", "<dependent", "type-parameter"}) {
        if (model.code.find(unnamed) != std::string::npos)
            model.usable = false;
    }
    // Pointers and references are peeled off because the checks below concern what is finally
    // pointed at: `Foo**` is judged by Foo.
    CXType inner = canonical;
    while (inner.kind == CXType_Pointer || inner.kind == CXType_LValueReference || inner.kind == CXType_RValueReference)
        inner = clang_getCanonicalType(clang_getPointeeType(inner));
    if (IsIncomplete(inner) || inner.kind == CXType_FunctionProto)
        model.usable = false;
    // A span views memory that it does not own: a value can show one, but no value can become one.
    if (Text(clang_getTypeSpelling(inner)).starts_with("std::span<"))
        model.fromValue = false;
    // This looks at the unpeeled type on purpose. An abstract class cannot be passed by value, but
    // a pointer or reference to it can.
    if (canonical.kind == CXType_Record && clang_CXXRecord_isAbstract(clang_getTypeDeclaration(canonical)) != 0)
        model.usable = false;
    return model;
}

// The arguments of a class template's specialization; a non-type argument is an invalid type.
std::vector<CXType> TemplateArguments(CXType specialization) {
    std::vector<CXType> arguments;
    for (int i = 0, n = clang_Type_getNumTemplateArguments(specialization); i < n; ++i)
        arguments.push_back(
            clang_getCanonicalType(clang_Type_getTemplateArgumentAsType(specialization, static_cast<unsigned>(i))));
    return arguments;
}

// Inside a class template libclang spells its Nth parameter "type-parameter-0-N".
constexpr std::string_view kParameter = "type-parameter-0-";

// Accepts the bare parameter spelling and nothing around it: "type-parameter-0-3" gives 3, while
// "type-parameter-0-3 *" gives no index because text follows the digits.
std::optional<std::size_t> ParameterIndex(std::string_view spelling) {
    if (!spelling.starts_with(kParameter))
        return std::nullopt;
    std::size_t index = 0;
    const std::string_view digits = spelling.substr(kParameter.size());
    if (digits.empty() ||
        std::from_chars(digits.data(), digits.data() + digits.size(), index).ptr != digits.data() + digits.size())
        return std::nullopt;
    return index;
}

// A template's parameter stands for its argument; a type that does not depend on the parameters
// stands for itself; any other dependent type is invalid.
CXType Substitute(CXType type, const std::vector<CXType>& arguments) {
    const std::string spelling = Text(clang_getTypeSpelling(clang_getCanonicalType(type)));
    if (auto index = ParameterIndex(spelling))
        return *index < arguments.size() ? arguments[*index] : CXType{CXType_Invalid, {}};
    if (spelling.find(kParameter) != std::string::npos || spelling.find("<dependent") != std::string::npos)
        return CXType{CXType_Invalid, {}};
    return clang_getCanonicalType(type);
}

// A member type of a class template, for one specialization: the parameter itself, perhaps const
// and behind pointers or references (`T&`, `const T*`), is written as its argument; any other
// dependent type is listed but cannot carry values.
TypeModel MakeTypeIn(CXType type, const std::vector<CXType>& arguments) {
    CXType canonical = clang_getCanonicalType(type);
    std::string code = Text(clang_getTypeSpelling(canonical));
    // Without a parameter in its spelling the type is the same for all specializations, so the
    // ordinary path applies.
    if (code.find(kParameter) == std::string::npos)
        return MakeType(type);
    TypeModel model;
    model.display = model.code = code;
    // Set before the analysis so that the early return below leaves a type that is listed but
    // carries no values; only the end of the function can make it usable.
    model.usable = false;
    bool indirect = false;
    CXType core = canonical;
    while (core.kind == CXType_Pointer || core.kind == CXType_LValueReference || core.kind == CXType_RValueReference) {
        core = clang_getCanonicalType(clang_getPointeeType(core));
        indirect = true;
    }
    std::string coreSpelling = Text(clang_getTypeSpelling(core));
    // The order matters for a type that is both: canonical spelling puts const first, so removing
    // "const " exposes "volatile ".
    for (std::string_view qualifier : {"const ", "volatile "}) {
        if (coreSpelling.starts_with(qualifier))
            coreSpelling.erase(0, qualifier.size());
    }
    const auto index = ParameterIndex(coreSpelling);
    // This also rejects types that merely contain the parameter, such as a vector of T, since
    // their core spelling is not the parameter alone.
    if (!index || *index >= arguments.size() || arguments[*index].kind == CXType_Invalid)
        return model;
    const CXType argument = arguments[*index];
    const std::string parameter = std::string(kParameter) + std::to_string(*index);
    const std::string written = Text(clang_getTypeSpelling(argument));
    // The replacement works on the full spelling, so qualifiers and indirection survive. With Foo
    // as argument 0, "const type-parameter-0-0 *" becomes "const Foo *".
    for (std::size_t at = code.find(parameter); at != std::string::npos; at = code.find(parameter, at + 1)) {
        const std::size_t end = at + parameter.size();
        if (end < code.size() && std::isdigit(static_cast<unsigned char>(code[end])) != 0)
            continue; // parameter 1 is not the start of parameter 10
        code.replace(at, parameter.size(), written);
    }
    model.display = model.code = code;
    const bool abstract =
        argument.kind == CXType_Record && clang_CXXRecord_isAbstract(clang_getTypeDeclaration(argument)) != 0;
    // An abstract argument is acceptable behind a pointer or reference, but not where the template
    // uses T by value.
    model.usable = !IsIncomplete(argument) && argument.kind != CXType_FunctionProto && (indirect || !abstract);
    return model;
}

// Collects the models in declaration order. The namespace stack, the current class and the pending
// lists are shared between its methods, so one Visitor handles one walk at a time.
class Visitor {
public:
    Visitor(const std::set<std::string>& headers, bool patchable) : _headers(headers), _patchable(patchable) {}

    std::vector<ClassModel> classes;

    // The callback is a plain C function pointer and cannot capture, so the Visitor travels
    // through the client data. It continues instead of recursing because VisitDeclaration decides
    // which scopes to enter.
    void VisitScope(CXCursor scope) {
        clang_visitChildren(
            scope,
            [](CXCursor cursor, CXCursor, CXClientData data) {
                static_cast<Visitor*>(data)->VisitDeclaration(cursor);
                return CXChildVisit_Continue;
            },
            this);
    }

private:
    // The path is made canonical in the same way as the entries of _headers, so different
    // spellings of one file still match. A cursor without a file, such as a built-in, is never
    // ours.
    bool InOurHeaders(CXCursor cursor) const {
        CXFile file = nullptr;
        clang_getSpellingLocation(clang_getCursorLocation(cursor), &file, nullptr, nullptr, nullptr);
        if (file == nullptr)
            return false;
        std::string name = Text(clang_getFileName(file));
        std::error_code error;
        std::string real = std::filesystem::weakly_canonical(name, error).string();
        return _headers.count(real) > 0;
    }

    void VisitDeclaration(CXCursor cursor) {
        switch (clang_getCursorKind(cursor)) {
        case CXCursor_Namespace: {
            std::string name = Spelling(cursor);
            // Skipping std and names reserved for the implementation avoids walking the library's
            // large trees. Other namespaces are entered whatever file they are in, because the
            // location is checked for each declaration inside them.
            if (name.empty() || name == "std" || name.starts_with("__") || clang_Cursor_isAnonymous(cursor))
                return;
            _namespaces.push_back(name);
            VisitScope(cursor);
            _namespaces.pop_back();
            return;
        }
        case CXCursor_FunctionDecl:
            // A function at global scope has no namespace entry to belong to, so it is left out.
            if (InOurHeaders(cursor) && !_namespaces.empty() && !IsInternalNamespace())
                VisitFunction(cursor);
            return;
        case CXCursor_ClassDecl:
        case CXCursor_StructDecl:
            // Only the definition counts, so forward declarations do not add further models of the
            // same class. Class templates have a different cursor kind and fall to the default
            // case.
            if (InOurHeaders(cursor) && clang_isCursorDefinition(cursor) && !clang_Cursor_isAnonymous(cursor) &&
                !Spelling(cursor).empty())
                VisitClass(cursor);
            return;
        case CXCursor_EnumDecl:
            if (InOurHeaders(cursor) && clang_isCursorDefinition(cursor) && !Spelling(cursor).empty())
                VisitEnum(cursor);
            return;
        default:
            return;
        }
    }

    // Helpers of a namespace named detail or internal are not for scripts.
    bool IsInternalNamespace() const {
        for (const std::string& name : _namespaces) {
            if (name == "detail" || name.ends_with("_detail") || name == "internal")
                return true;
        }
        return false;
    }

    // A function of a namespace becomes a static method of the namespace's entry; a namespace
    // reopened in several headers of the folder has one entry.
    void VisitFunction(CXCursor cursor) {
        std::string name = Spelling(cursor);
        // Operators, variadic functions and functions marked unavailable or deleted get no entry.
        if (name.starts_with("operator") || clang_isFunctionTypeVariadic(clang_getCursorType(cursor)) ||
            clang_getCursorAvailability(cursor) == CXAvailability_NotAvailable)
            return;
        // Joined with "::", so the stack {game, ui} gives "game::ui", the key under which reopened
        // namespaces meet.
        std::string fullName;
        for (const std::string& part : _namespaces)
            fullName += (fullName.empty() ? "" : "::") + part;
        auto found = _namespaceEntries.find(fullName);
        if (found == _namespaceEntries.end()) {
            ClassModel model;
            model.isNamespace = true;
            model.name = _namespaces.back();
            model.fullName = fullName;
            // The size is read before the push, so it is the index of the new entry. An index is
            // stored because later pushes may move the vector's elements.
            found = _namespaceEntries.emplace(fullName, classes.size()).first;
            classes.push_back(std::move(model));
        }
        MethodModel method;
        method.name = name;
        method.result = MakeType(clang_getCursorResultType(cursor));
        method.isStatic = true;
        // Set without looking for a body, as for the statics of templates.
        method.definedInHeader = true;
        method.isDeprecated = clang_getCursorAvailability(cursor) == CXAvailability_Deprecated;
        const int count = clang_Cursor_getNumArguments(cursor);
        for (int i = 0; i < count; ++i) {
            CXCursor argument = clang_Cursor_getArgument(cursor, static_cast<unsigned>(i));
            method.params.push_back({Spelling(argument), MakeType(clang_getCursorType(argument))});
        }
        // A function declared again (a later header repeating it) is listed once.
        ClassModel& entry = classes[found->second];
        for (const MethodModel& known : entry.methods) {
            // Overloads differ in their parameters, so name, count and canonical parameter types
            // identify a function. `f(int)` and `f(float)` both stay, while a second `f(int)` is
            // dropped even if it writes the type through an alias.
            if (known.name == method.name && known.params.size() == method.params.size()) {
                bool same = true;
                for (std::size_t i = 0; i < known.params.size(); ++i)
                    same = same && known.params[i].type.code == method.params[i].type.code;
                if (same)
                    return;
            }
        }
        entry.methods.push_back(std::move(method));
    }

    // The canonical type spelling includes the enclosing namespaces and classes, which the
    // cursor's own spelling does not.
    static std::string FullName(CXCursor cursor) {
        return Text(clang_getTypeSpelling(clang_getCanonicalType(clang_getCursorType(cursor))));
    }

    void VisitEnum(CXCursor cursor) {
        ClassModel model;
        model.isEnum = true;
        model.name = Spelling(cursor);
        model.fullName = FullName(cursor);
        clang_visitChildren(
            cursor,
            [](CXCursor child, CXCursor, CXClientData data) {
                auto* model = static_cast<ClassModel*>(data);
                if (clang_getCursorKind(child) == CXCursor_EnumConstantDecl)
                    model->enumerators.push_back({Spelling(child), clang_getEnumConstantDeclValue(child)});
                else if (clang_getCursorKind(child) == CXCursor_FlagEnum)
                    model->isFlags = true;
                return CXChildVisit_Continue;
            },
            &model);
        classes.push_back(std::move(model));
    }

    // Works in a fixed order: walk the children, merge the statics of template bases, add an
    // implicit constructor if needed, store the model, then visit nested types. The pending lists
    // must be empty before the nested visits, because those come back here and use them again.
    void VisitClass(CXCursor cursor) {
        ClassModel model;
        model.name = Spelling(cursor);
        model.fullName = FullName(cursor);
        model.isAbstract = clang_CXXRecord_isAbstract(cursor) != 0;
        std::string comment = Text(clang_Cursor_getRawCommentText(cursor));
        model.patchable = _patchable || comment.find(kPatchableTag) != std::string::npos;
        // Points at a local object, so it is valid only until this model is moved into the list;
        // each class sets it anew.
        _current = &model;
        std::vector<CXCursor> nested;
        clang_visitChildren(
            cursor,
            [](CXCursor child, CXCursor, CXClientData data) {
                auto* self = static_cast<Visitor*>(data);
                CXCursorKind kind = clang_getCursorKind(child);
                // Nested types are put aside, since visiting them now would redirect _current
                // while the outer class still has members to come.
                if (kind == CXCursor_ClassDecl || kind == CXCursor_StructDecl || kind == CXCursor_EnumDecl)
                    self->_nested.push_back(child);
                else
                    self->VisitMember(child);
                return CXChildVisit_Continue;
            },
            this);
        // Leaves _nested empty for the recursive visits below and keeps this class's own list in a
        // local variable.
        nested.swap(_nested);
        // A name the class declares itself hides what its bases offer under it.
        for (MethodModel& method : _inherited) {
            // This has to wait until all members are known, because base specifiers come before
            // the methods that may hide what they offer. Matching is by name alone, as in C++ name
            // hiding, so parameters play no part.
            const bool hidden = std::any_of(model.methods.begin(), model.methods.end(),
                                            [&](const MethodModel& own) { return own.name == method.name; });
            if (!hidden)
                model.methods.push_back(std::move(method));
        }
        _inherited.clear();
        // An abstract class gets no implicit constructor, as no object of exactly that class can
        // be created.
        if (model.constructors.empty() && !model.isAbstract) {
            MethodModel implicit;
            implicit.isConstructor = true;
            implicit.isImplicit = true;
            implicit.definedInHeader = true;
            model.constructors.push_back(implicit);
        }
        classes.push_back(std::move(model));
        for (CXCursor child : nested)
            VisitDeclaration(child);
    }

    // Templates have no tables of their own, so a class lists what it reaches through a template
    // base: the classes that base derives from, and its public static methods (a manager's `Inst`
    // and `Exist`), written for this class's specialization of it.
    void AddTemplateBase(CXCursor declaration, const std::vector<CXType>& arguments, Access access) {
        // The member declarations are read from the template a specialization was made from. The
        // lookup gives null when the cursor already is the template, as in the recursive call
        // below.
        CXCursor primary = clang_getSpecializedCursorTemplate(declaration);
        if (clang_Cursor_isNull(primary))
            primary = declaration;
        // A USR is libclang's unique name for a declaration. Library templates are not searched
        // further, though AddBase has already listed the specialization itself as a base.
        if (Text(clang_getCursorUSR(primary)).starts_with("c:@N@std@"))
            return;
        // The arguments of a partial specialization are not its parameters: only its plain bases are used.
        const bool substitutable = clang_getCursorKind(primary) == CXCursor_ClassTemplate;
        struct Walk {
            Visitor* self;
            const std::vector<CXType>* arguments;
            Access access;
            bool substitutable;
            std::vector<CXCursor> bases;
        } walk{this, &arguments, access, substitutable, {}};
        // Statics are queued during this walk, while bases are only collected, which gives the
        // template's own names priority over those of its bases.
        clang_visitChildren(
            primary,
            [](CXCursor child, CXCursor, CXClientData data) {
                auto* walk = static_cast<Walk*>(data);
                if (clang_getCursorKind(child) == CXCursor_CXXBaseSpecifier)
                    walk->bases.push_back(child);
                else if (walk->substitutable && clang_getCursorKind(child) == CXCursor_CXXMethod)
                    walk->self->AddTemplateStatic(child, *walk->arguments);
                return CXChildVisit_Continue;
            },
            &walk);
        // A template's own statics hide those of its bases, so the bases come after.
        for (CXCursor base : walk.bases) {
            const CXType type = clang_getCanonicalType(clang_getCursorType(base));
            const CXType concrete = substitutable ? Substitute(type, arguments) : type;
            // Reached by a base that does not depend on the parameters, and by a base that is the
            // parameter itself, as in `struct Mixin : T`. The access handed on is the one from the
            // class's own base list.
            if (concrete.kind == CXType_Record) {
                AddBase(concrete, access);
                continue;
            }
            // A dependent specialization (`Base<T, false>`): its template, with these arguments put in.
            CXCursor reference = clang_getNullCursor();
            // The base specifier's type does not lead to a template declaration here, so the first
            // template reference among its children is used; a null cursor means none was found.
            clang_visitChildren(
                base,
                [](CXCursor child, CXCursor, CXClientData data) {
                    if (clang_getCursorKind(child) != CXCursor_TemplateRef)
                        return CXChildVisit_Continue;
                    *static_cast<CXCursor*>(data) = clang_getCursorReferenced(child);
                    return CXChildVisit_Break;
                },
                &reference);
            if (!substitutable || clang_Cursor_isNull(reference))
                continue;
            std::vector<CXType> inner;
            // Example: with T as Audio, the base `Base<T, false>` gives {Audio, invalid}. The
            // invalid entry holds the place of `false`, so later parameters keep their index.
            for (int i = 0, n = clang_Type_getNumTemplateArguments(type); i < n; ++i)
                inner.push_back(
                    Substitute(clang_Type_getTemplateArgumentAsType(type, static_cast<unsigned>(i)), arguments));
            AddTemplateBase(reference, inner, access);
        }
    }

    // Expects a canonical type, since duplicates are recognised by its spelling. A base reached by
    // two routes is listed once, with the access of the first, and its template is not walked
    // again.
    void AddBase(CXType base, Access access) {
        // A base that cannot be fully resolved is left out, as the tables could not refer to it.
        if (IsIncomplete(base))
            return;
        const std::string code = Text(clang_getTypeSpelling(base));
        for (const BaseModel& known : _current->bases) {
            if (known.code == code)
                return;
        }
        _current->bases.push_back({code, access});
        // The base is recorded before its template is searched, so the nearer base precedes those
        // found through it.
        if (clang_Type_getNumTemplateArguments(base) > 0)
            AddTemplateBase(clang_getTypeDeclaration(base), TemplateArguments(base), access);
    }

    void AddTemplateStatic(CXCursor cursor, const std::vector<CXType>& arguments) {
        const std::string name = Spelling(cursor);
        if (clang_CXXMethod_isStatic(cursor) == 0 || AccessOf(cursor) != Access::Public ||
            name.starts_with("operator") || clang_CXXMethod_isDeleted(cursor) ||
            clang_isFunctionTypeVariadic(clang_getCursorType(cursor)))
            return;
        // The first method queued under a name wins. Because a template's own statics are queued
        // before those of its bases, this gives the hiding that C++ applies between them.
        for (const MethodModel& known : _inherited) {
            if (known.name == name)
                return;
        }
        MethodModel method;
        method.name = name;
        // The signature is read from the template, so its types still name parameters and must go
        // through MakeTypeIn, not MakeType.
        method.result = MakeTypeIn(clang_getCursorResultType(cursor), arguments);
        method.isStatic = true;
        method.definedInHeader = true; // a template's body is inline: no patch site
        method.isDeprecated = clang_getCursorAvailability(cursor) == CXAvailability_Deprecated;
        for (int i = 0, n = clang_Cursor_getNumArguments(cursor); i < n; ++i) {
            CXCursor argument = clang_Cursor_getArgument(cursor, static_cast<unsigned>(i));
            method.params.push_back({Spelling(argument), MakeTypeIn(clang_getCursorType(argument), arguments)});
        }
        _inherited.push_back(std::move(method));
    }

    void VisitMember(CXCursor cursor) {
        ClassModel& model = *_current;
        switch (clang_getCursorKind(cursor)) {
        case CXCursor_CXXBaseSpecifier: {
            // Reached while the class's children are being walked, so this may also queue statics
            // of template bases in _inherited.
            AddBase(clang_getCanonicalType(clang_getCursorType(cursor)), AccessOf(cursor));
            return;
        }
        case CXCursor_FieldDecl:
        // A static data member is reported as a variable, not a field, which is also how isStatic
        // is told further down.
        case CXCursor_VarDecl: {
            // A bit-field has no address, and an unnamed member has no name to list it under.
            if (clang_Cursor_isBitField(cursor) || Spelling(cursor).empty())
                return;
            FieldModel field;
            field.name = Spelling(cursor);
            CXType type = clang_getCursorType(cursor);
            field.type = MakeType(type);
            field.access = AccessOf(cursor);
            field.isStatic = clang_getCursorKind(cursor) == CXCursor_VarDecl;
            CXType canonical = clang_getCanonicalType(type);
            bool isReference = canonical.kind == CXType_LValueReference || canonical.kind == CXType_RValueReference;
            bool isArray = canonical.kind == CXType_ConstantArray || canonical.kind == CXType_IncompleteArray;
            // C++ has no pointer to a reference, so a reference member is listed but cannot be
            // addressed.
            field.addressable = !isReference && field.type.usable;
            // Arrays cannot be assigned as a whole and const members not at all; both can still be
            // addressed. A `const Foo*` member stays writable, since the const belongs to what it
            // points at.
            field.writable = field.addressable && !isArray && clang_isConstQualifiedType(canonical) == 0;
            field.isDeprecated = clang_getCursorAvailability(cursor) == CXAvailability_Deprecated;
            model.fields.push_back(std::move(field));
            return;
        }
        case CXCursor_CXXMethod:
        case CXCursor_Constructor: {
            std::string name = Spelling(cursor);
            // Methods with a `&` or `&&` qualifier are left out along with operators, deleted and
            // variadic ones.
            if (name.starts_with("operator") || clang_CXXMethod_isDeleted(cursor) ||
                clang_isFunctionTypeVariadic(clang_getCursorType(cursor)) ||
                clang_Type_getCXXRefQualifier(clang_getCursorType(cursor)) != CXRefQualifier_None)
                return;
            bool isConstructor = clang_getCursorKind(cursor) == CXCursor_Constructor;
            // Copy and move constructors are not listed, so they do not count as constructors when
            // VisitClass looks for one.
            if (isConstructor &&
                (clang_CXXConstructor_isCopyConstructor(cursor) || clang_CXXConstructor_isMoveConstructor(cursor)))
                return;
            MethodModel method;
            method.name = isConstructor ? ".ctor" : name;
            method.isConstructor = isConstructor;
            method.result = MakeType(clang_getCursorResultType(cursor));
            method.access = AccessOf(cursor);
            method.isStatic = clang_CXXMethod_isStatic(cursor) != 0;
            method.isVirtual = clang_CXXMethod_isVirtual(cursor) != 0;
            method.isPure = clang_CXXMethod_isPureVirtual(cursor) != 0;
            method.isConst = clang_CXXMethod_isConst(cursor) != 0;
            method.isDeprecated = clang_getCursorAvailability(cursor) == CXAvailability_Deprecated;
            CXCursor definition = clang_getCursorDefinition(cursor);
            // Any one of the three signs is enough: a definition seen in this unit, a defaulted
            // method, or one that is inline.
            method.definedInHeader = !clang_Cursor_isNull(definition) || clang_CXXMethod_isDefaulted(cursor) != 0 ||
                                     clang_Cursor_isFunctionInlined(cursor) != 0;
            int count = clang_Cursor_getNumArguments(cursor);
            for (int i = 0; i < count; ++i) {
                CXCursor argument = clang_Cursor_getArgument(cursor, static_cast<unsigned>(i));
                method.params.push_back({Spelling(argument), MakeType(clang_getCursorType(argument))});
            }
            // Under the Itanium ABI one constructor can have several symbols, for complete objects
            // and for base subobjects, so it takes a set of names where a method takes one.
            if (isConstructor) {
                CXStringSet* manglings = clang_Cursor_getCXXManglings(cursor);
                for (unsigned i = 0; manglings != nullptr && i < manglings->Count; ++i)
                    method.manglings.push_back(clang_getCString(manglings->Strings[i]));
                // The set owns its strings, so it is released only after the loop has read them.
                if (manglings != nullptr)
                    clang_disposeStringSet(manglings);
                model.constructors.push_back(std::move(method));
            } else {
                method.manglings.push_back(Text(clang_Cursor_getMangling(cursor)));
                model.methods.push_back(std::move(method));
            }
            return;
        }
        default:
            return;
        }
    }

    // A reference, not a copy: the set built by Scan must outlive the Visitor.
    const std::set<std::string>& _headers;
    bool _patchable;
    std::vector<std::string> _namespaces;
    // Maps a full namespace name to its index in classes, so entries in that list must not be
    // removed or reordered during the walk.
    std::map<std::string, std::size_t> _namespaceEntries;
    ClassModel* _current = nullptr;
    std::vector<CXCursor> _nested;
    std::vector<MethodModel> _inherited; // the statics of the current class's template bases
};

} // namespace

// Throws std::runtime_error when the headers do not parse. On success, filesRead may be null;
// otherwise the paths of the files read are appended to it.
std::vector<ClassModel> HeaderScanner::Scan(const Options& options, std::vector<std::string>* filesRead) {
    std::string source;
    // Comes first so that what the prelude declares is visible to the headers after it.
    if (!options.prelude.empty())
        source += "#include \"" + options.prelude + "\"\n";
    std::set<std::string> headers;
    for (const std::string& header : options.headers) {
        source += "#include \"" + header + "\"\n";
        headers.insert(std::filesystem::weakly_canonical(header).string());
    }
    const std::string sourceName = "reflect_folder.cpp";
    // Holds raw pointers into source and sourceName, so neither may change before the parse. The
    // name needs no file on disk, as libclang takes the text from here.
    CXUnsavedFile unsaved{sourceName.c_str(), source.c_str(), static_cast<unsigned long>(source.size())};

    std::vector<const char*> args = {"-x", "c++", "-std=c++20", "-Wno-everything"};
    // The caller's arguments come after the fixed ones. The pointers stay valid because options
    // keeps the strings alive through the parse.
    for (const std::string& arg : options.clangArgs)
        args.push_back(arg.c_str());

    CXIndex index = clang_createIndex(0, 0);
    CXTranslationUnit unit = nullptr;
    // Function bodies are skipped because only declarations are read, which shortens the parse.
    CXErrorCode status =
        clang_parseTranslationUnit2(index, sourceName.c_str(), args.data(), static_cast<int>(args.size()), &unsaved, 1,
                                    CXTranslationUnit_SkipFunctionBodies, &unit);
    if (status != CXError_Success || unit == nullptr) {
        clang_disposeIndex(index);
        throw std::runtime_error("libclang could not parse the headers");
    }
    std::string errors;
    // A successful status does not mean valid code: libclang also returns a tree for source with
    // errors. All errors are gathered first, so that one run reports them together.
    for (unsigned i = 0, n = clang_getNumDiagnostics(unit); i < n; ++i) {
        CXDiagnostic diagnostic = clang_getDiagnostic(unit, i);
        if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error)
            errors += Text(clang_formatDiagnostic(diagnostic, clang_defaultDiagnosticDisplayOptions())) + "\n";
        clang_disposeDiagnostic(diagnostic);
    }
    // An incomplete tree could lack members or bases without notice, so a single error stops the
    // scan. Both handles are released first, as they have no destructors to do it when the
    // exception leaves.
    if (!errors.empty()) {
        clang_disposeTranslationUnit(unit);
        clang_disposeIndex(index);
        throw std::runtime_error(errors);
    }
    Visitor visitor(headers, options.patchable);
    visitor.VisitScope(clang_getTranslationUnitCursor(unit));
    // Needs the unit alive, like the walk above. Headers included indirectly are reported too, not
    // just those in options.
    if (filesRead != nullptr) {
        clang_getInclusions(
            unit,
            [](CXFile file, CXSourceLocation*, unsigned, CXClientData data) {
                std::string name = Text(clang_getFileName(file));
                // The folder's own list of includes is no file on disk.
                if (std::filesystem::is_regular_file(name))
                    static_cast<std::vector<std::string>*>(data)->push_back(std::move(name));
            },
            filesRead);
    }
    // The unit goes before the index it was created in.
    clang_disposeTranslationUnit(unit);
    clang_disposeIndex(index);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // list would be copied.
    return std::move(visitor.classes);
}

} // namespace reflect_tool
