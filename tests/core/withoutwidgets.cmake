# cmake -DNINJA=<ninja> -DBUILD=<build folder> -DOBJECTS=<object files> -P withoutwidgets.cmake
# The core holds no widget and no GUI: no object file of orvanta_core was compiled from a header
# of Qt Gui or Qt Widgets, however it was reached (the compiler's own list of the headers each
# object read, as Ninja keeps it). Its link to Qt Core alone keeps <QWidget> out; this keeps
# out <QtWidgets/QWidget> too, and anything that includes it.
foreach(object IN LISTS OBJECTS)
    file(RELATIVE_PATH target ${BUILD} ${object})
    list(APPEND targets ${target})
endforeach()
list(LENGTH targets count)
if(count EQUAL 0)
    message(FATAL_ERROR "no object files of orvanta_core given")
endif()
execute_process(COMMAND ${NINJA} -C ${BUILD} -t deps ${targets}
                OUTPUT_VARIABLE deps RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ninja -t deps failed")
endif()
# Every object has its list: one line "<object>: #deps <n>, ..." each.
string(REGEX MATCHALL "[^\n]*: #deps [0-9]+" listed "${deps}")
list(LENGTH listed listedCount)
if(NOT listedCount EQUAL count)
    message(FATAL_ERROR "Ninja knows the headers of ${listedCount} of the ${count} objects: build first\n${deps}")
endif()
string(REGEX MATCHALL "[^\n]*/Qt(Gui|Widgets|OpenGL|Svg)/[^\n]*" gui "${deps}")
if(gui)
    list(JOIN gui "\n" lines)
    message(FATAL_ERROR "orvanta_core reads headers of Qt's GUI:\n${lines}\n\nin\n${deps}")
endif()
message(STATUS "${count} objects of orvanta_core, none with a header of Qt Gui or Qt Widgets")
