// The answers to the server's questions: each names a question by its id, which counts only when
// the server asked it of the caller and still holds it open. The sweep's world has asked nothing,
// so every id is one the caller was never asked; another's open question is refused the same way
// (the services test plays that case with a question really asked).
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

constexpr const char* kAskedOnly = "names a question by id, judged as the caller's own open question or none";

const Rows kRows({
    {Channel::Game,
     "ClientRequest",
     {NoOther(kAskedOnly), NoTitle(), Stale(R"({"q":1})"), Stale(R"({"q":4294967297})"), Range(R"({"q":-1})"),
      Range(R"({"q":0})"), Range(R"({"q":"1"})"), Range(R"({"ask":1})"), Range(R"("1")"), Range("[1]")}},
    {Channel::Game,
     "ClientResponseCallbackMsg",
     {NoOther(kAskedOnly), NoTitle(), Stale(R"("1:yes")"), Range(R"("-1:yes")"), Range(R"("yes")"), Range(R"(":yes")"),
      Range(R"("")"), Range("1")}},
});

} // namespace
} // namespace sweep
