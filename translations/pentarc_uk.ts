<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Синє на жовтому</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Чорне на жовтому</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Чорне на зеленому</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Червоне на зеленому</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Синє кільце</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Чорне кільце</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Червоне кільце</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Жовте кільце</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Зелене кільце</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 з %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 з %3. Готово, п’ять переплетених кілець</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, готово</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: шрифт %1 не встановлено, тому текст може не поміститися на своє місце; встановіть його (%2 у Debian та Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: для мови %1 не встановлено жодного шрифту, тому текст показується квадратиками; встановіть відповідний шрифт (%2 у Debian та Ubuntu)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>Малюнок-зразок</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>П’ять кілець і дев’ять утворених ними областей, позначених літерами від A до I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Область малювання</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Порожньо: кнопка «Малювати» намалює тут п’ять переплетених кілець, по одній операції на секунду</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Малювати</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Сайт розробників Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Розробники Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Пояснення</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Для чого слугував малюнок-зразок, як малюються кільця і чому малювання робить паузи</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>Попередня програма використовувала малюнок праворуч для головоломки: розставити цифри від 1 до 9 у дев’яти областях, утворених кільцями, так щоб у кожному колі сума була однакова.

Ця програма досліджує способи намалювати щось схоже на емблему олімпійських кілець.

Кола малюються на полотні малюнка операцією Ellipse; їхні розміри й центри підібрано на око. Спершу малюються три верхні кола, потім два нижні, тож нижні кільця ніби лежать поверх верхніх. Потім невеликі частини верхніх кілець перемальовуються операцією Arc, щоб у потрібних місцях вони ніби проходили над двома нижніми кільцями.

Після кожної операції програма робить паузу на секунду, щоб було видно їхній порядок.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Ця програма використовує Qt, © The Qt Company Ltd та інші учасники, на умовах GNU LGPL версії 3.
Тексти ліцензій містяться в теці %1</translation>
    </message>
</context>
</TS>
