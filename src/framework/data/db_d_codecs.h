/*
 * Hands each container to the codec of its base type, so a MapBase is read and written as an
 * ordered map with string keys and an ArrBase as a vector.
 */
#pragma once
// Reading and writing the table containers through the record codecs. Include only from .cpp files.

#include "framework/data/db_d.h"
#include "platform/core/record_impl.h"

namespace platform::detail {

template <class V>
struct Codec<db_d::MapBase<V>> {
    using Base = Codec<OrderedMap<std::string, V>>;
    // A partial specialisation matches the exact type only, so a class derived from MapBase<V> is
    // not matched here.
    static constexpr FieldKind kind = FieldKind::Map;
    static bool read(const Json& j, db_d::MapBase<V>& v, ReadContext& ctx, const char* f) {
        return Base::read(j, v, ctx, f);
    }
    static Json write(const db_d::MapBase<V>& v) { return Base::write(v); }
};

template <class T>
struct Codec<db_d::ArrBase<T>> {
    using Base = Codec<std::vector<T>>;
    static constexpr FieldKind kind = FieldKind::List;
    static bool read(const Json& j, db_d::ArrBase<T>& v, ReadContext& ctx, const char* f) {
        return Base::read(j, v, ctx, f);
    }
    static Json write(const db_d::ArrBase<T>& v) { return Base::write(v); }
};

}  // namespace platform::detail
