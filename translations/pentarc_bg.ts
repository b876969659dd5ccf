<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Син над жълт</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Черен над жълт</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Черен над зелен</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Червен над зелен</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Син пръстен</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Черен пръстен</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Червен пръстен</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Жълт пръстен</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Зелен пръстен</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 от %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 от %3. Готово, пет преплетени пръстена</translation>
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
        <translation>pentarc: шрифтът %1 не е инсталиран, затова текстът може да не се побере на мястото си; инсталирайте го (%2 в Debian и Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: не е инсталиран шрифт за езика %1, затова текстът се показва като квадратчета; инсталирайте такъв (%2 в Debian и Ubuntu)</translation>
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
        <translation>Примерна картинка</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Петте пръстена и деветте области, които образуват, обозначени с букви от A до I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Област за рисуване</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Празна: бутонът „Рисувай“ рисува тук пет преплетени пръстена, по една операция в секунда</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Рисувай</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Уебсайт на разработчиците на Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 разработчиците на Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Обяснение</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>За какво служеше примерната картинка, как се рисуват пръстените и защо рисуването спира</translation>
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
        <translation>Една по-ранна програма използваше картинката вдясно за главоблъсканица: цифрите от 1 до 9 се нареждат в деветте области на пръстените така, че всеки кръг да има една и съща сума.

Тази програма изследва начини да се нарисува нещо, което прилича на емблемата на олимпийските кръгове.

Кръговете се рисуват с операцията Ellipse върху платното на картинка; размерите и центровете им са избрани на око. Първо се рисуват трите горни кръга, после двата долни, така че долните пръстени изглеждат положени върху трите горни. След това малки части от горните пръстени се прерисуват с операцията Arc, така че на правилните места те да изглеждат минаващи над двата долни.

След всяка операция програмата спира за секунда, за да се вижда редът им.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Тази програма използва Qt, © The Qt Company Ltd и други сътрудници, под лиценза GNU LGPL версия 3.
Текстовете на лицензите са в папката %1</translation>
    </message>
</context>
</TS>
