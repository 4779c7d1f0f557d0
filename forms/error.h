#pragma once

#include <stdexcept>

namespace forms {

/// An error whose text is for the user to read: one short Russian sentence.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OverflowError : public Error {
public:
    OverflowError() : Error("Переполнение: число слишком велико.") {}
};

/// Passes on the result of a platform call, unless it is zero or null: the call has failed.
template <typename Result>
Result require(Result result, const char* failure) {
    if (!result) {
        throw Error(failure);
    }
    return result;
}

inline constexpr const char* errorCaption = "Ошибка";

namespace failure {

inline constexpr const char* display = "Нет связи с графическим экраном.";
inline constexpr const char* window = "Не удалось выполнить действие с окном.";
inline constexpr const char* drawing = "Не удалось нарисовать окно.";
inline constexpr const char* font = "Не удалось загрузить шрифт.";
inline constexpr const char* picture = "Рисунок повреждён.";
inline constexpr const char* number = "Не удалось прочитать число.";
inline constexpr const char* unexpected = "Произошла непредвиденная ошибка.";

}  // namespace failure

}  // namespace forms
