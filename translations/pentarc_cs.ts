<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Modrý přes žlutý</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Černý přes žlutý</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Černý přes zelený</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Červený přes zelený</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Modrý kruh</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Černý kruh</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Červený kruh</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Žlutý kruh</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Zelený kruh</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 z %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 z %3. Hotovo, pět propletených kruhů</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, hotovo</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: písmo %1 není nainstalováno, takže se text nemusí vejít na své místo; nainstalujte ho (%2 v Debianu a Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: pro jazyk %1 není nainstalováno žádné písmo, takže se text zobrazuje jako čtverečky; nějaké nainstalujte (%2 v Debianu a Ubuntu)</translation>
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
        <translation>Vzorový obrázek</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Pět kruhů a devět polí, která tvoří, označených písmeny A až I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Kreslicí plocha</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Prázdná: tlačítko Kreslit sem nakreslí pět propletených kruhů, jednu operaci za sekundu</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Webové stránky vývojářů programu Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 vývojáři programu Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Vysvětlení</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>K čemu sloužil vzorový obrázek, jak se kruhy kreslí a proč se kreslení zastavuje</translation>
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
        <translation>Jeden dřívější program použil obrázek vpravo pro hlavolam: rozmístit číslice 1 až 9 do devíti polí, která tvoří kruhy, tak, aby v každé kružnici byl stejný součet.

Tento program zkoumá, jak nakreslit něco, co se podobá logu olympijských kruhů.

Kružnice se kreslí na plátno obrázku operací Ellipse; jejich velikosti a středy byly zvoleny od oka. Nejprve se nakreslí tři horní kružnice, potom dvě dolní, takže se zdá, že dolní kruhy leží na třech horních. Potom se malé kousky horních kruhů překreslí operací Arc, aby se zdálo, že tyto kruhy na správných místech vedou přes oba dolní kruhy.

Po každé operaci se program na sekundu zastaví, aby bylo vidět pořadí operací.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Tento program používá Qt, © The Qt Company Ltd a další přispěvatelé, pod licencí GNU LGPL verze 3.
Texty licencí jsou ve složce %1</translation>
    </message>
</context>
</TS>
