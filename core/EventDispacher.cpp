/*
 * Forwards the parameterless overloads to the one EventListenerTable<> instance. Handlers that
 * take arguments live in separate tables, so HasListeners does not see them and RemoveAllListeners
 * leaves them registered.
 */
#include "core/EventDispacher.h"

void EventDispacher::AddListener(std::string_view eventType, const Callback<>& handler) {
    EventListenerTable<>::Instance().Add(eventType, handler);
}

void EventDispacher::RemoveListener(std::string_view eventType, const Callback<>& handler) {
    EventListenerTable<>::Instance().Remove(eventType, handler);
}

void EventDispacher::Dispatch(std::string_view eventType) {
    EventListenerTable<>::Instance().Dispatch(eventType);
}

bool EventDispacher::HasListeners(std::string_view eventType) {
    return EventListenerTable<>::Instance().Has(eventType);
}

void EventDispacher::RemoveAllListeners() {
    EventListenerTable<>::Instance().Clear();
}
