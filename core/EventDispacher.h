#pragma once
// The process-wide event table: event name (compared exactly) to the handlers listening to it.
// Three independent tables: parameterless handlers, and one per argument type for one- and
// two-argument handlers. Handlers run in registration order; see EventListenerTable for changes
// made while a dispatch is running.

#include <string_view>

#include "core/Callback.h"
#include "core/EventListenerTable.h"

class EventDispacher {
public:
    // Adding the same handler twice makes it run twice.
    static void AddListener(std::string_view eventType, const Callback<>& handler);
    // Removes the last registration equal to `handler`; unknown names and handlers are ignored.
    static void RemoveListener(std::string_view eventType, const Callback<>& handler);
    static void Dispatch(std::string_view eventType);

    template <typename T>
    static void AddListener(std::string_view eventType, const Callback<T>& handler) {
        EventListenerTable<T>::Instance().Add(eventType, handler);
    }
    template <typename T>
    static void RemoveListener(std::string_view eventType, const Callback<T>& handler) {
        EventListenerTable<T>::Instance().Remove(eventType, handler);
    }
    template <typename T>
    static void Dispatch(std::string_view eventType, T value) {
        EventListenerTable<T>::Instance().Dispatch(eventType, value);
    }

    template <typename T1, typename T2>
    static void AddListener(std::string_view eventType, const Callback<T1, T2>& handler) {
        EventListenerTable<T1, T2>::Instance().Add(eventType, handler);
    }
    template <typename T1, typename T2>
    static void RemoveListener(std::string_view eventType, const Callback<T1, T2>& handler) {
        EventListenerTable<T1, T2>::Instance().Remove(eventType, handler);
    }
    template <typename T1, typename T2>
    static void Dispatch(std::string_view eventType, T1 first, T2 second) {
        EventListenerTable<T1, T2>::Instance().Dispatch(eventType, first, second);
    }

    // Whether the parameterless table has an entry for the name.
    static bool HasListeners(std::string_view eventType);
    // Empties the parameterless table (between tests, or on shutdown).
    static void RemoveAllListeners();
};
