# Fails the build when a file of src/ includes from a folder above its own, or names a library where none may show.
cmake_minimum_required(VERSION 3.25)

set(order
    engine/math engine/core engine/scene engine/motion engine/physics engine/navigation engine/behaviour engine/render
    engine/audio engine/input engine/widgets engine/storage engine/services
    kit sdk gameplay/combat gameplay/progress gameplay/flow ai levels ui platform app)
list(JOIN order "|" any_folder)

function(rank_of path result)
    string(REGEX MATCH "^(${any_folder})/" folder "${path}")
    list(FIND order "${CMAKE_MATCH_1}" rank)
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
    rank_of(${file} own)
    if(own EQUAL -1)
        message(SEND_ERROR "src/${file} is in a folder that has no place in the order")
    endif()
    file(STRINGS ${SOURCE}/${file} includes REGEX "^#include")
    foreach(include IN LISTS includes)
        if(include MATCHES "\"(.+)\"")
            rank_of(${CMAKE_MATCH_1} used)
            if(used EQUAL -1 OR used GREATER own)
                message(SEND_ERROR "src/${file}: ${include} goes against the order of the folders")
            endif()
        elseif(include MATCHES "<.+\\..+>" AND NOT file MATCHES "^(platform|app)/|^engine/.*(\\.cpp$|/detail/)")
            if(NOT (file MATCHES "^engine/" AND include MATCHES "<(glm|fmt)/"))
                message(SEND_ERROR "src/${file}: ${include} names a library outside the engine's sources")
            endif()
        endif()
    endforeach()
endforeach()
