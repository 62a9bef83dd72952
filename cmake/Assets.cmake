# The target "assets" fills <build>/assets, with a rule for each source so that a change rebakes only what it touches.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BUILT_ASSETS ${PROJECT_BINARY_DIR}/assets)

function(copy_asset source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
        DEPENDS ${source}
        COMMENT "Copying ${source}"
        VERBATIM)
endfunction()

function(bake_asset name baker output)
    set(tools ${PROJECT_SOURCE_DIR}/tools/bake)
    set(depfile ${PROJECT_BINARY_DIR}/bake/${name}.d)
    add_custom_command(OUTPUT ${output}
        COMMAND Python3::Interpreter ${tools}/cached.py ${ASSET_SOURCES}/${name} ${output} --depfile ${depfile}
        DEPENDS ${ASSET_SOURCES}/${name} ${tools}/${baker}
        DEPFILE ${depfile}
        COMMENT "Baking ${name}"
        VERBATIM)
endfunction()

# What no rule makes any more would otherwise go on working here, and be missing from a fresh clone.
function(remove_orphaned_assets outputs)
    file(GLOB_RECURSE orphans ${BUILT_ASSETS}/*)
    foreach(output IN LISTS outputs)
        if(output MATCHES "/sprites/index/[^/]+$" AND EXISTS ${output})
            file(STRINGS ${output} sprites)
            list(TRANSFORM sprites REPLACE " .*" ".png")
            foreach(density high middle low)
                list(TRANSFORM sprites PREPEND ${BUILT_ASSETS}/sprites/${density}/ OUTPUT_VARIABLE pictures)
                list(APPEND outputs ${pictures})
            endforeach()
        endif()
    endforeach()
    list(REMOVE_ITEM orphans ${outputs})
    if(orphans)
        file(REMOVE ${orphans})
    endif()
endfunction()

function(add_assets_target)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/*)
    list(FILTER names EXCLUDE REGEX "^art/kit/")
    foreach(name IN LISTS names)
        if(name MATCHES "^art/([^/]+)/([^/]+)\\.svg$")
            set(output ${BUILT_ASSETS}/sprites/index/${CMAKE_MATCH_1}-${CMAKE_MATCH_2}.txt)
            bake_asset(${name} art.py ${output})
        elseif(name MATCHES "^(audio/.+)\\.(abc|sfx)$")
            set(output ${BUILT_ASSETS}/${CMAKE_MATCH_1}.ogg)
            bake_asset(${name} sound.py ${output})
        else()
            set(output ${BUILT_ASSETS}/${name})
            copy_asset(${ASSET_SOURCES}/${name} ${output})
        endif()
        list(APPEND outputs ${output})
    endforeach()

    copy_asset(${PROJECT_SOURCE_DIR}/config/settings.json ${BUILT_ASSETS}/settings.json)
    list(APPEND outputs ${BUILT_ASSETS}/settings.json)

    remove_orphaned_assets("${outputs}")
    add_custom_target(assets ALL DEPENDS ${outputs})
endfunction()

add_assets_target()
