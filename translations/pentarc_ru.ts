<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Синее на жёлтом</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Чёрное на жёлтом</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Чёрное на зелёном</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Красное на зелёном</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Синее кольцо</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Чёрное кольцо</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Красное кольцо</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Жёлтое кольцо</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Зелёное кольцо</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 из %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 из %3. Готово, пять переплетённых колец</translation>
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
        <translation>pentarc: шрифт %1 не установлен, поэтому текст может не поместиться в отведённое место; установите его (%2 в Debian и Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: для языка %1 не установлен ни один шрифт, поэтому текст отображается квадратиками; установите подходящий шрифт (%2 в Debian и Ubuntu)</translation>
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
        <translation>Картинка-образец</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Пять колец и девять образованных ими областей, обозначенных буквами от A до I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Область рисования</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Пусто: кнопка «Рисовать» нарисует здесь пять переплетённых колец, по одной операции в секунду</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Рисовать</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Сайт разработчиков Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Разработчики Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Для чего служила картинка-образец, как рисуются кольца и почему рисование делает паузы</translation>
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
        <translation>Прежняя программа использовала картинку справа для головоломки: расставить цифры от 1 до 9 в девяти областях, образованных кольцами, так чтобы суммы во всех кругах были равны.

Эта программа пробует способы нарисовать что-то похожее на эмблему олимпийских колец.

Круги рисуются на холсте картинки операцией Ellipse; их размеры и центры подобраны на глаз. Сначала рисуются три верхних круга, затем два нижних, поэтому нижние кольца как будто лежат поверх верхних. Затем небольшие части верхних колец перерисовываются операцией Arc, чтобы в нужных местах они как будто проходили над двумя нижними кольцами.

После каждой операции программа делает паузу в секунду, чтобы был виден их порядок.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Эта программа использует Qt, © The Qt Company Ltd и другие участники, на условиях GNU LGPL версии 3.
Тексты лицензий находятся в папке %1</translation>
    </message>
</context>
</TS>
