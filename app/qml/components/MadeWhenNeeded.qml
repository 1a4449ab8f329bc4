import QtQuick

// A loader that makes its item from `url`, with `properties`, the first time
// it is `needed`, and keeps it from then on. By address rather than by type,
// so that the item's type, and what only it imports, are read only then.
Loader {
    id: loader
    property bool needed: false
    property url url
    property var properties: ({})

    function make() {
        if (!item)
            setSource(url, properties);
    }
    onNeededChanged: if (needed) make()
    Component.onCompleted: if (needed) make()
}
