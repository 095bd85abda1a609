// Templates of the game document, expanded as the engine expands them and
// tested as conditions. The input is a line of parameters (a JSON object; any
// other first line means none), then the template. Templates fail with their
// documented errors when a placeholder names something unwritable; anything else
// that leaves is a fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Json.h"
#include "Core/Log.h"
#include "Platform/Formula/Evaluator.h"
#include "Render/Models/Condition.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/JsonPath.h"

using namespace Render;

namespace {

Structs::JsonMap ParametersOf(std::string_view line) {
    auto parameters = Structs::MakeMap<Core::Json>();
    try {
        const Core::Json object = Core::ParseJson(line);
        if (object.is_object()) {
            for (const auto& [key, value] : object.items()) (*parameters)[key] = value;
        }
    } catch (const Core::JsonError&) {
    }
    return parameters;
}

template <class F>
void Expect(F&& expand) {
    try {
        expand();
    } catch (const Models::TemplateError&) {
    } catch (const Utils::JsonPathError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Core::Log::ScopedSink quiet([](Core::LogLevel, std::string_view) {});
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const size_t newline = input.find('\n');
    const std::string_view text = newline == input.npos ? input : input.substr(newline + 1);
    const Structs::JsonMap parameters =
        newline == input.npos ? Structs::MakeMap<Core::Json>() : ParametersOf(input.substr(0, newline));
    Models::TypeString::Evaluator().Seed(size);

    for (const bool translate : {false, true}) {
        Expect([&] { Models::TypeString::Stringlize(text, parameters, translate, !translate); });
    }
    // As a condition's operands: the template against the parameter "b", with the operator "op".
    const auto b = parameters->find("b");
    const auto op = parameters->find("op");
    const Core::Text opText = op != parameters->end() && op->second.is_string()
                                  ? Core::Text(op->second.get<std::string>())
                                  : Core::Text(">=");
    Expect([&] {
        Models::ConditionObjParse(Core::Json(std::string(text)),
                                  b == parameters->end() ? Structs::JsonValue() : Structs::JsonValue(b->second), opText,
                                  parameters);
    });
    return 0;
}
